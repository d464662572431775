#include "AppSdkDelegate.h"
#include "IOSPlatformManager.h"
#include "IOSPlatformNative.h"
#include "SDKController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlainBackend : public IOSPlatformBase {
public:
    void initSdk() override {}
    void setAccount(const std::string& uuid) {
        m_uuid = uuid;
        m_loginState = "player@example";
        m_platformId = 611;
        m_featureFlag = true;
    }
    int showLogin(SDKProtocolParam* param) override {
        shownFor = param->getParam("serverId");
        return 0;
    }
    std::string shownFor;
};

class UrlBackend : public PlainBackend, public IOSAppControllerDelegate {
public:
    void onLaunchOptions(const LaunchOptions& options) override { launches += options.size(); }
    bool handleOpenURL(const std::string& url) override {
        urls.push_back(url);
        return false;
    }
    size_t launches = 0;
    std::vector<std::string> urls;
};

class Results : public SDKControllerDelegate {
public:
    void onLoginResult(SDKProtocolParam* param) override { got.push_back("login " + param->getParam("result")); }
    void onLoginMessage(const std::string& message, engine::CCObject*) override { got.push_back("message " + message); }
    void onLogout() override { got.push_back("logout"); }
    void onPayFailed(engine::CCObject*) override { got.push_back("pay failed"); }
    void onPayResult(const std::string& message, engine::CCObject*) override { got.push_back("pay " + message); }
    void onLoginRefresh(engine::CCObject*) override { got.push_back("refresh"); }
    std::vector<std::string> got;
};

class PlatformBackendTest : public ::testing::Test {
protected:
    void SetUp() override { IOSPlatformManager::getInstance()->setPlatform(nullptr); }
    void TearDown() override {
        IOSPlatformManager::getInstance()->setPlatform(nullptr);
        giveSdkControllerBackToTheApp();
    }
};

TEST_F(PlatformBackendTest, DefaultsOfAFreshBackend) {
    PlainBackend backend;
    ASSERT_TRUE(backend.init());
    EXPECT_TRUE(backend.isSdkEnabled());
    EXPECT_EQ(backend.getPlatformId(), 0);
    EXPECT_FLOAT_EQ(backend.getCurrencyRate(), 10.0f);
    EXPECT_FALSE(backend.isLoggedIn());
    EXPECT_TRUE(backend.getOptionFlag());
    EXPECT_EQ(backend.logout(), -1);
    EXPECT_EQ(backend.pay(nullptr), -1);
    EXPECT_EQ(backend.loginSuccess(nullptr), 0);
    EXPECT_EQ(backend.getPlatformValue("UDID"), "");
    for (int feature : {0, 2, 99}) EXPECT_FALSE(backend.isFeatureSupported(feature)) << feature;
}

TEST_F(PlatformBackendTest, ProtocolForwardsToTheInstalledBackend) {
    PlainBackend* backend = new PlainBackend();
    backend->setAccount("u-42");
    ASSERT_TRUE(IOSPlatformManager::getInstance()->setPlatform(backend));
    SDKProtocol* protocol = SDKController::getInstance()->getProtocol();
    ASSERT_NE(protocol, nullptr);
    EXPECT_EQ(protocol->getUuid(), "u-42");
    EXPECT_EQ(protocol->getLoginState(), "player@example");
    EXPECT_EQ(protocol->getPlatformId(), 611);
    EXPECT_TRUE(protocol->isFeatureSupported(2));
    SDKProtocolParam* param = SDKProtocolParam::create();
    param->setIntParam("serverId", 7);
    EXPECT_EQ(protocol->showLogin(param), 0);
    EXPECT_EQ(backend->shownFor, "7");

    // A replacement takes over the call surface.
    PlainBackend* next = new PlainBackend();
    IOSPlatformManager::getInstance()->setPlatform(next);
    EXPECT_EQ(IOSPlatformManager::getInstance()->getPlatform(), next);
    EXPECT_EQ(protocol->getUuid(), "");
}

// A build that installs no back-end: the first question makes the native one, and it stays.
TEST_F(PlatformBackendTest, WithoutAnInstalledBackendTheNativeOneIsMadeOnceAndTheProtocolUsesIt) {
    IOSPlatformManager* manager = IOSPlatformManager::getInstance();
    IOSPlatformBase* first = manager->getPlatform();
    ASSERT_NE(dynamic_cast<IOSPlatformNative*>(first), nullptr);
    EXPECT_EQ(manager->getPlatform(), first);
    SDKProtocol* protocol = SDKController::getInstance()->getProtocol();
    EXPECT_FALSE(protocol->isSdkEnabled());
    EXPECT_EQ(protocol->getPlatformTag(), "2818922533");
    EXPECT_EQ(protocol->getGameId(), 1);

    // An installed back-end replaces it.
    PlainBackend* installed = new PlainBackend();
    manager->setPlatform(installed);
    EXPECT_EQ(manager->getPlatform(), installed);
}

TEST_F(PlatformBackendTest, OpenedUrlsAndLaunchOptionsReachOnlyBackendsThatTakeThem) {
    IOSPlatformManager* manager = IOSPlatformManager::getInstance();
    EXPECT_TRUE(manager->handleOpenURL("game://a"));
    manager->setPlatform(new PlainBackend());
    EXPECT_TRUE(manager->handleOpenURL("game://b"));
    UrlBackend* backend = new UrlBackend();
    manager->setPlatform(backend);
    EXPECT_FALSE(manager->handleOpenURL("game://c"));
    manager->onLaunchOptions({{"url", "game://d"}});
    EXPECT_EQ(backend->urls, std::vector<std::string>{"game://c"});
    EXPECT_EQ(backend->launches, 1u);
}

TEST_F(PlatformBackendTest, ResultsReachTheDelegateAndAreDroppedWithoutOne) {
    SDKController* controller = SDKController::getInstance();
    SDKProtocolParam* param = SDKProtocolParam::create();
    param->setParam("result", "0");
    controller->onLoginResult(param);  // no delegate yet: nothing happens
    Results results;
    EXPECT_TRUE(controller->setDelegate(&results));
    controller->onLoginResult(param);
    controller->onLoginMessage("hello", nullptr);
    controller->onLogout();
    controller->onPayFailed(nullptr);
    controller->onPayResult("done", nullptr);
    controller->onLoginRefresh(nullptr);
    EXPECT_EQ(results.got,
              (std::vector<std::string>{"login 0", "message hello", "logout", "pay failed", "pay done", "refresh"}));
}

TEST_F(PlatformBackendTest, ParametersKeepOneValuePerKey) {
    SDKProtocolParam* param = SDKProtocolParam::create();
    param->setIntParam("role_id", -15);
    param->setParam("name", "first");
    param->setParam("name", "second");
    EXPECT_EQ(param->getParam("role_id"), "-15");
    EXPECT_EQ(param->getParam("name"), "second");
    EXPECT_EQ(param->getParam("missing"), "");
}

TEST_F(PlatformBackendTest, SettersReachTheGameThroughTheProtocol) {
    auto* backend = new PlainBackend();
    IOSPlatformManager::getInstance()->setPlatform(backend);
    backend->setSdkEnabled(false);
    backend->setPlatformId(-7);
    backend->setGameId(12);
    backend->setPlatformTag("tag");
    backend->setLoginState("someone@example");
    backend->setPassword("pw");
    backend->setUuid("u-1");
    backend->setLoggedIn(true);
    backend->setPlatformPageAvailable(true);
    backend->setExtraOption(true);
    backend->setVersionCheckSkipped(true);
    SDKProtocol* protocol = SDKController::getInstance()->getProtocol();
    EXPECT_FALSE(protocol->isSdkEnabled());
    EXPECT_EQ(protocol->getPlatformId(), -7);
    EXPECT_EQ(protocol->getGameId(), 12);
    EXPECT_EQ(protocol->getPlatformTag(), "tag");
    EXPECT_EQ(protocol->getLoginState(), "someone@example");
    EXPECT_EQ(protocol->getPassword(), "pw");
    EXPECT_EQ(protocol->getUuid(), "u-1");
    EXPECT_TRUE(protocol->isLoggedIn());
    EXPECT_TRUE(protocol->isPlatformPageAvailable());
    EXPECT_TRUE(protocol->isExtraOptionEnabled());
    EXPECT_TRUE(protocol->isVersionCheckSkipped());
    // init clears what a login brought but keeps what the back-end is.
    ASSERT_TRUE(backend->init());
    EXPECT_EQ(protocol->getUuid(), "");
    EXPECT_EQ(protocol->getGameId(), 0);
    EXPECT_FALSE(protocol->isLoggedIn());
    EXPECT_FALSE(protocol->isSdkEnabled());
    EXPECT_EQ(protocol->getPlatformId(), -7);
    EXPECT_TRUE(protocol->isVersionCheckSkipped());
}

}  // namespace
