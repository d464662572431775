#include "AppDelegate.h"

#include "ArenaScenes.h"
#include "FriendLineupDialog.h"
#include "LeaveMessageDialog.h"
#include "FriendScenes.h"
#include "RankScenes.h"
#include "ActivityContentRegistry.h"
#include "ActivityScenes.h"
#include "AwardModulePage.h"
#include "SevenDayAwardDialog.h"
#include "CostRankDialog.h"
#include "DailyLiveDialog.h"
#include "RankingActivityTitle.h"
#include "AudioManager.h"
#include "BattleScenes.h"
#include "BloodBattleScenes.h"
#include "CCDirector.h"
#include "CCEngineVersion.h"
#include "CopyScenes.h"
#include "ConfigFileCipher.h"
#include "ConfigurationKey.h"
#include "FileCryptoUtility.h"
#include "GameConfig.h"
#include "GameDataReset.h"
#include "GameHandler.h"
#include "GameReceivers.h"
#include "GameServices.h"
#include "GuideManager.h"
#include "HeroScenes.h"
#include "HomePage.h"
#include "LevelUp.h"
#include "MailPage.h"
#include "LineupScenes.h"
#include "LocalNotificationManager.h"
#include "LoginHandler.h"
#include "LoadingWiring.h"
#include "LoginWiring.h"
#include "MainMenu.h"
#include "PackageScenes.h"
#include "ReincarnateScenes.h"
#include "RoleBonuses.h"
#include "RoleInfo.h"
#include "MessageDispatcher.h"
#include "PlatformBridge.h"
#include "PlatformUtility.h"
#include "PlayerDialogs.h"
#include "SDKProtocol.h"
#include "SceneManager.h"
#include "SettingPage.h"
#include "SimpleAudioEngine.h"
#include "SocialShareModel.h"
#include "SocialSharePlatform.h"
#include "SenderWrapper.h"
#include "StrategyScenes.h"
#include "StrengthenScenes.h"
#include "TaskModel.h"
#include "TaskScenes.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptScenes.h"
// The world boss and the guard goddess.
#include "ActivityMenuEntries.h"
#include "ActivityWorldBoss.h"
#include "GuardGodnessPage.h"
#include "WorldBossBattlePage.h"
#include "Statistic.h"
#include "UserInfo.h"
#include "base/net/NetManager.h"
#include "textures/CCTexture2D.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"
#include "platform/ios/CCEGLView.h"
// Shop, VIP and recharge.
#include "RechargeDialog.h"
#include "RechargePlatform.h"
#include "FirstChargeDialog.h"
#include "ShopPage.h"
#include "VipMainPage.h"
#include "VipShopPage.h"
#include "ScoreShopPage.h"
#include "SoulShopPage.h"
// Plunder and loot.
#include "CompoundBookAnimation.h"
#include "LootScene.h"
#include "Plunder.h"
// The beauties.
#include "BeautyPage.h"
#include "BeautyRankPage.h"
#include "ActivityDrawCardPage.h"
#include "ActivityPickCardContent.h"
#include "HappyRotaryTablePage.h"
#include "HappyTableManager.h"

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
    registerHeroScenes(*scenes);
    scenes->registerScene("homepage", HomePage::scene);
    scenes->registerScene("leveluppage", LevelUp::scene);
    // Activities: the hub and the pages it shows.
    registerActivityScenes(*scenes);
    registerActivityPages(*ActivityContentRegistry::getInstance());
    ActivityContentRegistry::getInstance()->registerDialog(6, [] { SevenDayAwardDialog::open(); });
    ActivityContentRegistry::getInstance()->registerDialog(501, [] { FirstChargeDialog::open(); });
    RankingActivityTitle::setSpendingRankOpener([] {
        CostRankDialog* dialog = CostRankDialog::createWithCCBI(CostRankDialog::layoutFile());
        if (dialog && dialog->setupTableView()) dialog->show();
    });
    scenes->registerScene("achievementpage", AwardModulePage::scene);
    HomePage::setDailyLiveOpener([] { DailyLiveDialog::showDialog(); });
    // Shop, VIP and recharge.
    RechargeDialog::setPlatform(RechargePlatform::getInstance());
    scenes->registerScene("salespage", ShopPage::scene);
    scenes->registerScene("vip_main_page", VipMainPage::scene);
    scenes->registerScene("vip_shop_page", VipShopPage::scene);
    scenes->registerScene("score_shop_page", ScoreShopPage::scene);
    scenes->registerScene("soul_shop_page", SoulShopPage::scene);
    // Mail, friends, chat, rankings and settings.
    scenes->registerScene("mailpage", MailPage::scene);
    scenes->registerScene("settingpage", SettingPage::scene);
    registerFriendScenes(*scenes);
    registerRankScenes(*scenes);
    SocialShareModel::setPlatform(SocialSharePlatform::getInstance());
    PlayerDialogs::setOpener(PlayerDialogs::Kind::RankedLineup,
                             [](uint32_t roleId) { FriendLineupDialog::openForRankedPlayer(roleId); });
    PlayerDialogs::setOpener(PlayerDialogs::Kind::LeaveMessage,
                             [](uint32_t roleId) { LeaveMessageDialog::openShown(roleId); });
    registerLineupScenes(*scenes);
    registerStrengthenScenes(*scenes);
    registerPackageScenes(*scenes);
    registerReincarnateScenes(*scenes);
    registerStrategyScenes(*scenes);
    registerTaskScenes(*scenes);
    registerCopyScenes(*scenes);
    // The clan pages.
    registerSeptScenes(*scenes);
    // Plunder and loot.
    scenes->registerScene("plunderpage", Plunder::scene);
    scenes->registerScene("lootpage", LootScene::scene);
    scenes->registerScene("compound_book_animation", CompoundBookAnimation::scene);
    scenes->registerScene("world_boss_battle_page", WorldBossBattlePage::scene);
    ActivityContentRegistry::getInstance()->registerPage(
        ActivityMenuEntries::kWorldBoss, [](int) -> BaseActivityPage* { return ActivityWorldBossPage::create(); });
    ActivityContentRegistry::getInstance()->registerPage(
        ActivityMenuEntries::kGuardGoddess, [](int) -> BaseActivityPage* { return GuardGodnessPage::create(); });
    // The beauties.
    scenes->registerScene("beauty_page", BeautyPage::scene);
    scenes->registerScene("beauty_rank_page", BeautyRankPage::scene);
    scenes->registerScene("happy_rotate_page", HappyRotaryTablePage::scene);
    scenes->registerScene("activity_pick_card_page", ActivityDrawCardPage::scene);
    scenes->registerScene("activity_pick_card_content", ActivityPickCardContent::scene);
    installBattles(*scenes);
    UserInfo::setStatisticOpener([] {
        if (Statistic* dialog = Statistic::createWithCCBI(Statistic::layoutFile())) dialog->show();
    });
    UserInfo::setClanStandingSource([](int& contribution, int& exploit) {
        const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
        if (!sept) return false;
        contribution = sept->getMyContribute();
        exploit = sept->getMyExploit();
        return true;
    });
    UserInfo::setRotaryScoreSource([] { return HappyTableManager::getInstance()->getScore(); });
    // The arena and the blood battle.
    registerArenaScenes(*scenes);
    registerBloodBattleScenes(*scenes);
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
        SenderWrapper::getInstance()->sendGetSeptBossBattleInfo();
    }
    if (SDKProtocol* platform = installedSdkProtocol()) platform->onEnterForeground();
}
