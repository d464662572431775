#include "AppDelegate.h"

#include "ActivityContentRegistry.h"
#include "CostRankDialog.h"
#include "DailyLiveDialog.h"
#include "RankingActivityTitle.h"
#include "AudioManager.h"
#include "CCDirector.h"
#include "CCEngineVersion.h"
#include "ConfigFileCipher.h"
#include "ConfigurationKey.h"
#include "FeatureRegistrations.h"
#include "FileCryptoUtility.h"
#include "GameConfig.h"
#include "GameDataReset.h"
#include "GameHandler.h"
#include "GameReceivers.h"
#include "GameServices.h"
#include "GuideManager.h"
#include "HomePage.h"
#include "LevelUp.h"
#include "LineupScenes.h"
#include "LocalNotificationManager.h"
#include "LoginHandler.h"
#include "LoadingWiring.h"
#include "LoginWiring.h"
#include "MainMenu.h"
#include "RoleBonuses.h"
#include "RoleInfo.h"
#include "MessageDispatcher.h"
#include "PlatformBridge.h"
#include "PlatformUtility.h"
#include "SDKProtocol.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "SocialShareModel.h"
#include "SocialSharePlatform.h"
#include "SeptWarSenders.h"
#include "TaskModel.h"
// The world boss and the guard goddess.
#include "ActivityMenuEntries.h"
#include "ActivityWorldBoss.h"
#include "GuardGodnessPage.h"
#include "base/net/NetManager.h"
#include "textures/CCTexture2D.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"
#include "platform/ios/CCEGLView.h"
// Shop, VIP and recharge.
#include "RechargeDialog.h"
#include "RechargePlatform.h"
#include "FirstChargeDialog.h"

using namespace engine;

AppDelegate::~AppDelegate() { audio::SimpleAudioEngine::end(); }

bool AppDelegate::applicationDidFinishLaunching() {
    CCLog("engine version %s", engineVersion());
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(glView);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 30);
    director->setDepthTest(false);
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);

    setResourceSearchPaths();
    glView->setDesignResolutionSize(640, 960, kResolutionNoBorder);

    NetManager::getInstance()->setHttpConnectTimeout(7);
    NetManager::getInstance()->setHttpReadTimeout(10);

    // The tables are enciphered with the deployment's key; the loading scene switches deciphering on.
    setConfigFileCipher(FileCryptoUtility::getInstance());
    GameConfig::getInstance()->setConfigKey(configurationKey());

    registerGameReceivers(*MessageDispatcher::getInstance());
    installLoginWiring();
    installLoadingWiring();
    GameServices::setGuide(GuideManager::getInstance());
    // The engine's notification centre goes with the director: the guide follows this one's.
    GuideManager::getInstance()->listenForSceneEntries();
    GameServices::setPlatform(PlatformBridge::getInstance());
    installLineupServices();
    RoleInfo::setBonuses(RoleBonuses::getInstance());
    SceneManager* scenes = SceneManager::getInstance();
    SceneManagerHooks hooks;
    hooks.resetGameData = &resetGameData;
    hooks.createMainMenu = []() -> CCNode* { return MainMenu::create(); };
    hooks.isLevelUpPending = LevelUp::isLevelUpPending;
    // Tasks and copies:
    hooks.isCurrentTaskNewMapStart = [] { return TaskModel::getInstance()->isCurrentTaskNewMapStart(); };
    hooks.keepsMusicOnOpeningAnimation = [] { return PlatformBridge::getInstance()->isAlternativeEdition(); };
    scenes->setHooks(hooks);
    registerFeatureScenes(*scenes);
    // What one feature opens of another's.
    ActivityContentRegistry::getInstance()->registerDialog(501, [] { FirstChargeDialog::open(); });
    RankingActivityTitle::setSpendingRankOpener([] {
        CostRankDialog* dialog = CostRankDialog::createWithCCBI(CostRankDialog::layoutFile());
        if (dialog && dialog->setupTableView()) dialog->show();
    });
    HomePage::setDailyLiveOpener([] { DailyLiveDialog::showDialog(); });
    // Shop, VIP and recharge.
    RechargeDialog::setPlatform(RechargePlatform::getInstance());
    SocialShareModel::setPlatform(SocialSharePlatform::getInstance());
    ActivityContentRegistry::getInstance()->registerPage(
        ActivityMenuEntries::kWorldBoss, [](int) -> BaseActivityPage* { return ActivityWorldBossPage::create(); });
    ActivityContentRegistry::getInstance()->registerPage(
        ActivityMenuEntries::kGuardGoddess, [](int) -> BaseActivityPage* { return GuardGodnessPage::create(); });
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
    LocalNotificationManager::getInstance()->scheduleBackgroundReminders();
    MessageDispatcher::getInstance()->onEnterBackground();
    if (SDKProtocol* platform = installedSdkProtocol()) platform->onEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    CCDirector::sharedDirector()->startAnimation();
    MessageDispatcher::getInstance()->onEnterForeground();
    AudioManager::getInstance()->resumeMusic();
    if (MessageDispatcher::getInstance()->isInitialised()) {
        GameConfig::getInstance()->requestServerList();
        PlatformUtility::setBadgeNumber(0);
        GameHandler::getInstance()->sendInitRequests();
        SeptWarSenders::sendGetSeptBossBattleInfo();
    }
    if (SDKProtocol* platform = installedSdkProtocol()) platform->onEnterForeground();
}
