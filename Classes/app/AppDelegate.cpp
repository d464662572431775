#include "AppDelegate.h"

#include "AudioManager.h"
#include "CCDirector.h"
#include "CCEngineVersion.h"
#include "GameConfig.h"
#include "GameDataReset.h"
#include "GameHandler.h"
#include "GameReceivers.h"
#include "LoginWiring.h"
#include "MessageDispatcher.h"
#include "SDKProtocol.h"
#include "SceneManager.h"
#include "SenderWrapper.h"
#include "StartScene.h"
#include "base/net/NetManager.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"
#include "platform/ios/CCEGLView.h"

using namespace engine;

bool AppDelegate::applicationDidFinishLaunching() {
    CCLog("engine version %s", engineVersion());
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(glView);
    director->setAnimationInterval(1.0 / 30);
    director->setDepthTest(false);

    setResourceSearchPaths();
    glView->setDesignResolutionSize(640, 960, kResolutionNoBorder);

    NetManager::getInstance()->setHttpConnectTimeout(7);
    NetManager::getInstance()->setHttpReadTimeout(10);

    registerGameReceivers(*MessageDispatcher::getInstance());
    installLoginWiring();
    SceneManager* scenes = SceneManager::getInstance();
    SceneManagerHooks hooks;
    hooks.resetGameData = &resetGameData;
    scenes->setHooks(hooks);
    // The start page stands for the loading scene until its page is built.
    scenes->registerScene("loading_scene", [] { return static_cast<CCScene*>(StartScene::scene()); });
    scenes->runFirstScene();
    return true;
}

void AppDelegate::setResourceSearchPaths() {
    CCFileUtils::sharedFileUtils()->setSearchPaths(
        {"ui_res", "ui_ccb", "mainresource/challenge", "mainresource/battle", "mainresource/icon"});
}

// The connection stays open; the keep-alive and the network pump stop with the animation.
void AppDelegate::applicationDidEnterBackground() {
    CCDirector::sharedDirector()->stopAnimation();
    AudioManager::getInstance()->pauseMusic();
    MessageDispatcher::getInstance()->onEnterBackground();
    if (SDKProtocol* platform = installedSdkProtocol()) platform->onEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    CCDirector::sharedDirector()->startAnimation();
    MessageDispatcher::getInstance()->onEnterForeground();
    AudioManager::getInstance()->resumeMusic();
    if (MessageDispatcher::getInstance()->isInitialised()) {
        GameConfig::getInstance()->requestServerList();
        GameHandler::getInstance()->sendInitRequests();
        SenderWrapper::getInstance()->sendGetSeptBossBattleInfo();
    }
    if (SDKProtocol* platform = installedSdkProtocol()) platform->onEnterForeground();
}
