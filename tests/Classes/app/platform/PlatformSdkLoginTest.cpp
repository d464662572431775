// The build with the publishing platform's SDK: the platform login panels against the demo world's
// platform service, through the platform login the back-end reports to the game, to the home page.
#include "Foundation/NSPathUtilities.h"
#include "IOSPlatformManager.h"
#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "SDKDravoController.h"
#include "SceneManager.h"
#include "Security/SecKeychain.h"
#include "SimpleAudioEngine.h"
#include "TulmAutoLoginView.h"
#include "TulmLoginView.h"
#include "TulmSdkImp.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIProgressHUD.h"
#include "UIKit/UITextField.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include <gtest/gtest.h>

namespace {

using testsupport::UIDriver;

class PlatformSdkLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        // The installation's secrets: provisioned into the keychain, never shipped.
        NSSetHomeDirectory(home.file("home"));
        const devserver::PlatformApp app = world.server().platform().app();
        SecKeychain keychain = SecKeychain::standard();
        keychain.setString(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount, app.privateKey);
        keychain.setString(SDKDravoController::kSecretService, SDKDravoController::kSecretAccount,
                           app.oauthClientSecret);
        ClientOptions options = world.clientOptions(home.file("home"));
        options.platformSdk = true;
        ASSERT_TRUE(driver.start(options)) << driver.lastError();
        SceneManager::getInstance()->relogin(false);
        MessageDispatcher::getInstance()->setFrameKey(world.frameKey());
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }
    bool shows(const std::string& text) { return driver.findNativeView(text) != nullptr; }
    // A message takes every touch while it shows.
    bool awaitGone(const std::string& text) {
        return driver.stepUntil([&] { return !shows(text); }, "the message \"" + text + "\" gone", 3000);
    }
    bool awaitNative(const std::string& text) {
        return driver.stepUntil([&] { return shows(text); }, "the native view \"" + text + "\"", 3000);
    }
    std::string shot(const char* name) { return home.file(std::string("shots/") + name + ".png"); }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(PlatformSdkLoginTest, FirstStartRegistersAnAccountAndThePlayerSwitchesToTheDemoAccount) {
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    // No saved account: the platform makes one, then the countdown to its login runs.
    ASSERT_TRUE(awaitNative("剩下1秒自动登录游戏")) << driver.lastError();
    EXPECT_EQ(world.server().platform().received("oauth2/fast_register").size(), 1u);
    const std::string generated = TulmSdkImp::sharedInstance()->defaultUsername();
    EXPECT_FALSE(generated.empty());
    ASSERT_TRUE(driver.saveFrame(shot("sdk_auto_login")));
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("切换账号"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !shows("切换账号"); }, "the automatic login closed"));
    EXPECT_TRUE(world.server().platform().received("oauth2/login").empty());

    TulmLoginView* panel = TulmSdkImp::sharedInstance()->currentLoginView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->username()->text(), generated);  // refilled from the saved account
    ASSERT_TRUE(driver.saveFrame(shot("sdk_login_view")));
    panel->username()->setText("");
    panel->password()->setText("");
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("一键登录")));
    ASSERT_TRUE(awaitNative("用户名不能为空")) << driver.lastError();
    ASSERT_TRUE(awaitGone("用户名不能为空")) << driver.lastError();
    ASSERT_TRUE(driver.typeInto(panel->username(), "demo")) << driver.lastError();
    ASSERT_TRUE(driver.typeInto(panel->password(), "wrong")) << driver.lastError();
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("一键登录")));
    ASSERT_TRUE(awaitNative("用户名或者密码错误")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_login_error")));
    ASSERT_TRUE(awaitGone("用户名或者密码错误")) << driver.lastError();

    panel->password()->setText("");
    ASSERT_TRUE(driver.typeInto(panel->password(), "demo-pass")) << driver.lastError();
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("一键登录")));
    ASSERT_TRUE(awaitNative("demo，欢迎归来")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_welcome")));
    EXPECT_EQ(TulmSdkImp::sharedInstance()->defaultUsername(), "demo");
    EXPECT_EQ(TulmSdkImp::sharedInstance()->username(), std::string("demo"));
    const auto login = world.server().platform().received("oauth2/login").back();
    EXPECT_EQ(login.at("password"), devserver::PlatformService::md5("demo-pass"));

    // The code becomes a token and the platform user id, which the back-end reports to the game.
    IOSPlatformBase* platform = IOSPlatformManager::getInstance()->getPlatform();
    ASSERT_TRUE(driver.stepUntil([&] { return platform->isLoggedIn(); }, "the platform login reported", 3000));
    EXPECT_EQ(platform->getUuid(), testsupport::DevServerFixture::demoUuid());
    EXPECT_EQ(world.server().platform().received("oauth2/token").size(), 1u);
    EXPECT_EQ(world.server().platform().received("user/me").size(), 1u);

    // The login page asked for the game's token with the platform's; once the welcome, which takes
    // every touch, has gone, the enter button goes in.
    ASSERT_TRUE(driver.stepUntil([&] { return LoginHandler::getInstance()->isTokenReceived(); }, "the token", 3000));
    ASSERT_TRUE(awaitGone("demo，欢迎归来")) << driver.lastError();
    ASSERT_TRUE(testsupport::tapEnter(driver)) << driver.lastError();
    ASSERT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_home_page")));
}

}  // namespace
