#include "tools/CCSceneBase.h"

#include "CCDirector.h"
#include "support/CCNotificationCenter.h"
#include "tools/CCCustomUtils.h"

#include <malloc.h>

using namespace engine;

namespace {

// Freed heap above this is given back to the system when a page scene enters.
constexpr size_t kKeptFreeHeap = 8u << 20;

// The scene this one replaced has been released by now, and with it most of what its pages
// allocated; malloc would keep that memory for allocations to come.
void returnFreedHeap() {
    if (mallinfo2().fordblks > kKeptFreeHeap) malloc_trim(0);
}

}  // namespace

CCSceneBase* CCSceneBase::create(const char* name) {
    CCSceneBase* scene = new CCSceneBase();
    if (name) {
        scene->m_name = name;
        scene->m_bHasName = true;
    }
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

void CCSceneBase::onEnter() {
    CCScene::onEnter();
    CCCustomUtils::sharedCustomUtils()->unloadTrackedPlists();
    CCDirector::sharedDirector()->purgeCachedData();
    returnFreedHeap();
}

void CCSceneBase::onEnterTransitionDidFinish() {
    CCScene::onEnterTransitionDidFinish();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("MSG_SceneEnterTransitionDidFinish");
}
