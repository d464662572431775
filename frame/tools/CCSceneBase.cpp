#include "tools/CCSceneBase.h"

#include "CCDirector.h"
#include "support/CCNotificationCenter.h"
#include "tools/CCCustomUtils.h"

using namespace engine;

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
}

void CCSceneBase::onEnterTransitionDidFinish() {
    CCScene::onEnterTransitionDidFinish();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("MSG_SceneEnterTransitionDidFinish");
}
