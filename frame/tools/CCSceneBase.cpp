#include "tools/CCSceneBase.h"

#include "CCDirector.h"
#include "support/CCNotificationCenter.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCDialog.h"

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
    enterLateDialogs();
    CCCustomUtils::sharedCustomUtils()->unloadTrackedPlists();
    CCDirector::sharedDirector()->purgeCachedData();
    returnFreedHeap();
}

void CCSceneBase::enterLateDialogs() {
    CCArray* children = getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (!child->isRunning() && dynamic_cast<CCDialog*>(child)) child->onEnter();
    }
}

void CCSceneBase::onEnterTransitionDidFinish() {
    CCScene::onEnterTransitionDidFinish();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("MSG_SceneEnterTransitionDidFinish");
}
