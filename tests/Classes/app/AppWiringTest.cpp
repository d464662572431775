// The app as it ships fills every hook the game layer leaves to it: started as the executable
// starts it, each service, opener and registry entry is the app's own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ActivityContentRegistry.h"
#include "ActivityDataManager.h"
#include "ActivityReceivers.h"
#include "ConfigFileCipher.h"
#include "DataManager.h"
#include "FileCryptoUtility.h"
#include "GameConfig.h"
#include "ExpandBagDialog.h"
#include "GameCommonUi.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "HomePage.h"
#include "IOSPlatformBase.h"
#include "IOSPlatformManager.h"
#include "LoadingScene.h"
#include "LocalSetting.h"
#include "LineupBonusManager.h"
#include "LoginHandler.h"
#include "NetworkAlert.h"
#include "PlatformBridge.h"
#include "PlayerDialogs.h"
#include "RankArenaLinks.h"
#include "RankingActivityTitle.h"
#include "RechargeDialog.h"
#include "RechargePlatform.h"
#include "ResourceUpdater.h"
#include "RoleBonuses.h"
#include "RoleInfo.h"
#include "RoleMoneyTreeDataManager.h"
#include "SceneManager.h"
#include "SeptServices.h"
#include "SettingDataManager.h"
#include "SlotInfo.h"
#include "SocialShareModel.h"
#include "SocialSharePlatform.h"
#include "TaskBattleLinks.h"
#include "UserInfo.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

namespace {

using Hook = std::pair<const char*, bool>;

template <class Function>
Hook hook(const char* name, const Function& function) {
    return {name, bool(function)};
}

class AppWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClientOptions options;
        options.home = home.file("home");
        options.headless = true;
        ASSERT_TRUE(driver.start(options)) << driver.lastError();
    }
    // A case may install a back-end of its own; the next client gets the app's again.
    void TearDown() override {
        driver.stop();
        IOSPlatformManager::getInstance()->setPlatform(nullptr);
    }

    static void expectAllSet(const std::vector<Hook>& hooks) {
        for (const Hook& each : hooks) EXPECT_TRUE(each.second) << each.first << " is not set";
    }

    TempDirectory home;
    testsupport::UIDriver driver;
};

TEST_F(AppWiringTest, TheLoginHandlersServicesAreAllSet) {
    const LoginServices& s = LoginHandler::getInstance()->getServices();
    expectAllSet({hook("serverListUrl", s.serverListUrl),
                  hook("startupPageUrl", s.startupPageUrl),
                  hook("versionCheckUrl", s.versionCheckUrl),
                  hook("resourceCheckUrl", s.resourceCheckUrl),
                  hook("userType", s.userType),
                  hook("packageSource", s.packageSource),
                  hook("bundleVersion", s.bundleVersion),
                  hook("bundleIdentifier", s.bundleIdentifier),
                  hook("isSdkEnabled", s.isSdkEnabled),
                  hook("subPlatform", s.subPlatform),
                  hook("platformValue", s.platformValue),
                  hook("loginSuccess", s.loginSuccess),
                  hook("hideWaitingHud", s.hideWaitingHud),
                  hook("isPlatformLoggedIn", s.isPlatformLoggedIn),
                  hook("platformLoginState", s.platformLoginState),
                  hook("platformUuid", s.platformUuid),
                  hook("platformPassword", s.platformPassword),
                  hook("platformId", s.platformId),
                  hook("showPlatformLogin", s.showPlatformLogin),
                  hook("platformLogout", s.platformLogout),
                  hook("setPlatformServerInfo", s.setPlatformServerInfo),
                  hook("showWaitingHud", s.showWaitingHud),
                  hook("showAlert", s.showAlert),
                  hook("scheduleActivityReminders", s.scheduleActivityReminders),
                  hook("isNetworkAvailable", s.isNetworkAvailable),
                  hook("showNetworkUnavailableAlert", s.showNetworkUnavailableAlert),
                  hook("showConfirm", s.showConfirm),
                  hook("showNetworkBroken", s.showNetworkBroken),
                  hook("startRoleCreation", s.startRoleCreation),
                  hook("onResourceCheckResult", s.onResourceCheckResult)});
}

TEST_F(AppWiringTest, TheLoadingScenesServicesAreAllSet) {
    const LoadingSceneServices& s = LoadingScene::services();
    expectAllSet({hook("hasPlatform", s.hasPlatform),
                  hook("platformId", s.platformId),
                  hook("gameId", s.gameId),
                  hook("platformTag", s.platformTag),
                  hook("sourceCode", s.sourceCode),
                  hook("isUpdateByPlatform", s.isUpdateByPlatform),
                  hook("openLoginView", s.openLoginView),
                  hook("registerPlatformDelegate", s.registerPlatformDelegate),
                  hook("setPublisherAccount", s.setPublisherAccount),
                  hook("initPackageConfig", s.initPackageConfig),
                  hook("packageSource", s.packageSource),
                  hook("bundleIdentifier", s.bundleIdentifier),
                  hook("bundleVersion", s.bundleVersion),
                  hook("showWaitingHud", s.showWaitingHud),
                  hook("hideWaitingHud", s.hideWaitingHud),
                  hook("openInstallUrl", s.openInstallUrl),
                  hook("showAlert", s.showAlert),
                  hook("createLoginPage", s.createLoginPage),
                  hook("isLoginPage", s.isLoginPage),
                  hook("onPlatformLoginSucceeded", s.onPlatformLoginSucceeded),
                  hook("onPlatformLoginFailed", s.onPlatformLoginFailed),
                  hook("setMenuEnabled", s.setMenuEnabled),
                  hook("refreshAccount", s.refreshAccount),
                  hook("selectServer", s.selectServer),
                  hook("refreshServerList", s.refreshServerList)});
    EXPECT_FALSE(s.publisherAppKey.empty());
    EXPECT_FALSE(s.publisherBaseUrl.empty());
}

// A back-end that tells which of its operations the loading scene asked.
class AskedPlatform : public IOSPlatformBase {
public:
    explicit AskedPlatform(std::vector<std::string>& asked) : m_asked(asked) { setSdkEnabled(true); }
    void initSdk() override {}
    std::string getSubPlatform() override { return note("getSubPlatform", "sub-platform"); }
    std::string getPlatformValue(const std::string& key) override { return note("getPlatformValue " + key, "value"); }
    void onLoginPageReady() override { note("onLoginPageReady", ""); }
    int showLogin(SDKProtocolParam*) override {
        note("showLogin", "");
        return 0;
    }

private:
    std::string note(const std::string& operation, const std::string& answer) {
        m_asked.push_back(operation);
        return answer;
    }
    std::vector<std::string>& m_asked;
};

// The version check sends the back-end's sub-platform as its source code, and the login page's
// readiness is the back-end's own to act on (the account SDK's opens its login view there).
TEST_F(AppWiringTest, TheLoadingSceneAsksThePlatformForItsSubPlatformAndTellsItTheLoginPageIsReady) {
    std::vector<std::string> asked;
    IOSPlatformManager::getInstance()->setPlatform(new AskedPlatform(asked));
    const LoadingSceneServices& s = LoadingScene::services();
    ASSERT_TRUE(s.hasPlatform());
    EXPECT_EQ(s.sourceCode(), "sub-platform");
    s.openLoginView();
    EXPECT_EQ(asked, (std::vector<std::string>{"getSubPlatform", "onLoginPageReady"}));
}

TEST_F(AppWiringTest, TheSceneManagersHooksAreAllSet) {
    const SceneManagerHooks& s = SceneManager::getInstance()->getHooks();
    expectAllSet({hook("createMainMenu", s.createMainMenu), hook("isLevelUpPending", s.isLevelUpPending),
                  hook("isCurrentTaskNewMapStart", s.isCurrentTaskNewMapStart), hook("resetGameData", s.resetGameData),
                  hook("keepsMusicOnOpeningAnimation", s.keepsMusicOnOpeningAnimation)});
    // The demo bundle is the ordinary edition: its opening animation plays its own music.
    ASSERT_TRUE(s.keepsMusicOnOpeningAnimation);
    EXPECT_FALSE(s.keepsMusicOnOpeningAnimation());
}

TEST_F(AppWiringTest, TheConfigurationsAndTheResourceUpdatersServicesAreAllSet) {
    const GameConfigServices& config = GameConfig::getInstance()->getServices();
    expectAllSet(
        {hook("getPlatformId", config.getPlatformId), hook("pullServerList", config.pullServerList),
         hook("pullStartupPage", config.pullStartupPage), hook("getLocalInteger", config.getLocalInteger),
         hook("setLocalInteger", config.setLocalInteger), hook("flushLocalSettings", config.flushLocalSettings),
         hook("getDefaultLoginUrl", config.getDefaultLoginUrl), hook("serverListLoaded", config.serverListLoaded)});
    const ResourceUpdaterServices& updater = ResourceUpdater::getInstance()->getServices();
    expectAllSet({hook("resourcePackageUrl", updater.resourcePackageUrl),
                  hook("bundleIdentifier", updater.bundleIdentifier), hook("bundleVersion", updater.bundleVersion),
                  hook("packageType", updater.packageType), hook("showAlert", updater.showAlert)});
}

TEST_F(AppWiringTest, TheStoresNeighboursAreTheAppsOwn) {
    EXPECT_EQ(getConfigFileCipher(), static_cast<IConfigFileCipher*>(FileCryptoUtility::getInstance()));
    EXPECT_NE(networkReachabilityCheck(), nullptr);
    // The player's store is the slots' card source from its creation on.
    IEquippedCards* cards = DataManager::getInstance();
    EXPECT_EQ(SlotInfo::cardSource(), cards);
    EXPECT_EQ(SlotInfo::factionBonus(), static_cast<IFactionBonus*>(LineupBonusManager::getInstance()));
    EXPECT_EQ(ActivityDataManager::moneyTreeCount(),
              static_cast<IMoneyTreeCount*>(RoleMoneyTreeDataManager::getInstance()));
    EXPECT_NE(DataManager::itemUseBonus(), nullptr);
    EXPECT_EQ(RechargeDialog::platform(), static_cast<IRechargePlatform*>(RechargePlatform::getInstance()));
    EXPECT_EQ(SocialShareModel::platform(), static_cast<ISharePlatform*>(SocialSharePlatform::getInstance()));
}

TEST_F(AppWiringTest, TheGameServicesAreTheAppsOwn) {
    EXPECT_EQ(&GameServices::ui(), static_cast<ICommonUi*>(GameCommonUi::getInstance()));
    EXPECT_NE(GameServices::guide(), nullptr);
    EXPECT_NE(GameServices::battles(), nullptr);
    EXPECT_NE(GameServices::lineupBonuses(), nullptr);
    EXPECT_NE(SeptServices::battles(), nullptr);
    EXPECT_EQ(GameServices::platform(), static_cast<IPlatformBridge*>(PlatformBridge::getInstance()));
    EXPECT_EQ(RoleInfo::bonuses(), static_cast<IRoleBonuses*>(RoleBonuses::getInstance()));
    EXPECT_EQ(LocalSetting::soundSwitches(), static_cast<ISoundSwitches*>(SettingDataManager::getInstance()));
}

// The tips know no dialog: a full bag reaches the bag-expansion notice through the app's common UI,
// while the bag can still grow.
TEST_F(AppWiringTest, AFullBagOffersTheExpansionThroughTheAppsCommonUi) {
    RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const int capacity = role.max_card_size;
    role.max_card_size = ExpandBagDialog::kCapacityLimit - 1;
    EXPECT_TRUE(GameServices::ui().offerBagExpansion());
    role.max_card_size = ExpandBagDialog::kCapacityLimit;
    EXPECT_FALSE(GameServices::ui().offerBagExpansion());
    role.max_card_size = capacity;
}

TEST_F(AppWiringTest, EveryOpenerIsSet) {
    expectAllSet({{"statistic", UserInfo::hasStatisticOpener()},
                  {"clan standing", UserInfo::hasClanStandingSource()},
                  {"rotary score", UserInfo::hasRotaryScoreSource()},
                  {"daily live", HomePage::hasDailyLiveOpener()},
                  {"spending rank", RankingActivityTitle::hasSpendingRankOpener()},
                  {"ranked line-up", PlayerDialogs::hasOpener(PlayerDialogs::Kind::RankedLineup)},
                  {"leave message", PlayerDialogs::hasOpener(PlayerDialogs::Kind::LeaveMessage)},
                  {"task battle links", TaskBattleLinks::isLinked()},
                  {"rank arena links", RankArenaLinks::isLinked()},
                  {"seven-day award", ActivityContentRegistry::getInstance()->hasDialog(6)},
                  {"first charge", ActivityContentRegistry::getInstance()->hasDialog(501)},
                  {"turn table's window", GameHandler::hasActivityWindowSetter(999001)},
                  {"VIP gift window", GameHandler::hasActivityWindowSetter(999002)}});
}

}  // namespace
