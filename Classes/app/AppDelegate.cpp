#include "AppDelegate.h"

#include "CCDirector.h"
#include "CCEngineVersion.h"
#include "GameReceivers.h"
#include "MessageDispatcher.h"
#include "StartScene.h"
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

    registerGameReceivers(*MessageDispatcher::getInstance());
    director->runWithScene(StartScene::scene());
    return true;
}

void AppDelegate::setResourceSearchPaths() {
    CCFileUtils::sharedFileUtils()->setSearchPaths(
        {"ui_res", "ui_ccb", "mainresource/challenge", "mainresource/battle", "mainresource/icon"});
}

void AppDelegate::applicationDidEnterBackground() { CCDirector::sharedDirector()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { CCDirector::sharedDirector()->startAnimation(); }
