// The platform back-end's reports and its token exchange, against the demo world's platform service.
#include "../AppSdkDelegate.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSRunLoop.h"
#include "Network/HTTPRequestService.h"
#include "IOSPlatformDravo.h"
#include "Md5HexDigest.h"
#include "PackageConfig.h"
#include "SDKController.h"
#include "SDKDravoController.h"
#include "SDKProtocolParam.h"
#include "Security/SecKeychain.h"
#include "TulmCommonApi.h"
#include "TulmReply.h"
#include "TulmSdkImp.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

class RecordingDelegate : public SDKControllerDelegate {
public:
    void onLoginResult(SDKProtocolParam* param) override { uuid = param->getParam("uuid"); }
    void onLoginMessage(const std::string&, engine::CCObject*) override {}
    void onLogout() override {}
    void onPayFailed(engine::CCObject*) override {}
    void onPayResult(const std::string&, engine::CCObject*) override {}
    void onLoginRefresh(engine::CCObject*) override {}
    std::string uuid;
};

class IOSPlatformDravoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        useDemoBundle();
        NSSetHomeDirectory(home.file("home"));
        app = world.server().platform().app();
        SecKeychain keychain = SecKeychain::standard();
        keychain.setString(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount, app.privateKey);
        keychain.setString(SDKDravoController::kSecretService, SDKDravoController::kSecretAccount,
                           app.oauthClientSecret);
        PackageConfig::getInstance()->setSettings(PackageConfig::settingsForBase(world.baseUrl()));
        SDKController::getInstance()->setDelegate(&delegate);
        platform.initSdk();
        ASSERT_TRUE(runUntil([] { return TulmSdkImp::sharedInstance()->getImei().has_value(); }));
    }
    void TearDown() override {
        giveSdkControllerBackToTheApp();
        world.stop();
    }
    static bool runUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000 && !condition(); ++i) NSRunLoop::mainRunLoop().runOnce();
        return condition();
    }
    // Every reply of the platform has been handled.
    static bool noRequestOut() { return HTTPRequestService::shared().pendingCount() == 0; }
    size_t received(const char* path) { return world.server().platform().received(path).size(); }
    std::string loginCode(const std::string& user, const std::string& password) {
        std::string reply;
        TulmCommonApi::sharedInstance()->login(
            user, md5HexDigest(password), [&](const std::string& text, const TulmRPC::Headers&) { reply = text; },
            nullptr);
        runUntil([&] { return !reply.empty(); });
        return TulmReply(reply).member("code");
    }
    SDKProtocolParam* roleReport(const char* created) {
        SDKProtocolParam* param = SDKProtocolParam::create();
        param->setParam("create", created);
        param->setParam("server_id", "2");
        return param;
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    devserver::PlatformApp app;
    RecordingDelegate delegate;
    IOSPlatformDravo platform;
};

TEST_F(IOSPlatformDravoTest, TheCodeBecomesATokenAndTheUserIdTheGameLogsInWith) {
    const std::string code = loginCode("demo", "demo-pass");
    platform.controller()->requestToken(code);
    ASSERT_TRUE(runUntil([&] { return !delegate.uuid.empty(); }));
    EXPECT_EQ(delegate.uuid, testsupport::DevServerFixture::demoUuid());
    EXPECT_TRUE(platform.isLoggedIn());
    EXPECT_EQ(platform.getUuid(), testsupport::DevServerFixture::demoUuid());
    EXPECT_EQ(platform.getLoginState(), "已登录");
    const auto token = world.server().platform().received("oauth2/token").back();
    EXPECT_EQ(token.at("client_id"), app.oauthClientId);
    EXPECT_EQ(token.at("redirect_uri"), "oob");
    EXPECT_EQ(world.server().platform().received("user/me").back().at("fileds"), "id");
    // The game's own login proves the account with the platform's token for that user.
    EXPECT_EQ(world.server().platform().userOfAccessToken(platform.getPassword()), platform.getUuid());

    // A code is good for one exchange.
    const std::string accessToken = platform.controller()->accessToken();
    platform.controller()->requestToken(code);
    ASSERT_TRUE(runUntil([&] { return received("oauth2/token") == 2; }));
    ASSERT_TRUE(runUntil(noRequestOut));
    EXPECT_EQ(platform.controller()->accessToken(), accessToken);
    EXPECT_EQ(received("user/me"), 1u);
}

TEST_F(IOSPlatformDravoTest, ARefusedTokenRequestLeavesThePlayerLoggedOut) {
    SecKeychain::standard().setString(SDKDravoController::kSecretService, SDKDravoController::kSecretAccount,
                                      "not-the-secret");
    platform.controller()->requestToken(loginCode("demo", "demo-pass"));
    ASSERT_TRUE(runUntil([&] { return received("oauth2/token") == 1; }));
    ASSERT_TRUE(runUntil(noRequestOut));
    EXPECT_EQ(received("user/me"), 0u);
    EXPECT_FALSE(platform.isLoggedIn());
    EXPECT_TRUE(delegate.uuid.empty());
}

TEST_F(IOSPlatformDravoTest, ARoleReportSendsActivationAndCreationOnlyForANewRole) {
    const struct {
        const char* created;
        size_t activations;
    } cases[] = {{"false", 0}, {"true", 1}};
    size_t logins = 0;
    for (const auto& c : cases) {
        platform.loginSuccess(roleReport(c.created));
        ++logins;
        // The reports travel side by side: all of them are awaited.
        ASSERT_TRUE(runUntil([&] {
            return received("data/login") == logins && received("data/active") == c.activations &&
                   received("data/create_role") == c.activations;
        })) << c.created;
        EXPECT_EQ(received("data/active"), c.activations) << c.created;
        EXPECT_EQ(received("data/create_role"), c.activations) << c.created;
    }
    EXPECT_EQ(world.server().platform().received("data/login").back().at("gateway"), "2");
}

TEST_F(IOSPlatformDravoTest, OnlyTheLevelEventReachesTheSdkAndTheAppStateSendsLoginAndLogout) {
    SDKProtocolParam* level = SDKProtocolParam::create();
    level->setParam("level", "17");
    platform.onGameEvent("OtherEvent", level);
    platform.onGameEvent("LevelUpdate", level);
    ASSERT_TRUE(runUntil([&] { return received("data/level") == 1; }));
    EXPECT_EQ(world.server().platform().received("data/level").back().at("level"), "17");
    platform.onEnterBackground();
    platform.onEnterForeground();
    ASSERT_TRUE(runUntil([&] { return received("data/logout") == 1 && received("data/login") == 1; }));
    EXPECT_EQ(received("data/level"), 1u);
}

}  // namespace
