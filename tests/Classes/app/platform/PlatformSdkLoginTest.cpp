// The build with the publishing platform's SDK: the platform login panels against the demo world's
// platform service, through the platform login the back-end reports to the game, to the home page.
#include "Foundation/NSPathUtilities.h"
#include "AccountViewController.h"
#include "ChangePasswordViewController.h"
#include "FloatWindow.h"
#include "IOSPlatformDravo.h"
#include "IOSPlatformManager.h"
#include "Md5HexDigest.h"
#include "PopwidowViewController.h"
#include "TulmCommonApi.h"
#include "TulmReply.h"
#include "TulmSettingViewController.h"
#include "TulmWindowTouch.h"
#include "UIKit/UIDevice.h"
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
    }
    // Starts the client, after whatever an earlier start left in the home.
    void launch() {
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
    bool tapNative(const std::string& text) {
        return awaitNative(text) && driver.tapNativeView(driver.findNativeView(text));
    }
    // The platform login the back-end reports, the game's token it brings, the welcome gone (it
    // takes every touch), then the enter button and the home page.
    bool enterAfterThePlatformLogin() {
        IOSPlatformBase* platform = IOSPlatformManager::getInstance()->getPlatform();
        return driver.stepUntil([&] { return platform->isLoggedIn(); }, "the platform login reported", 3000) &&
               driver.stepUntil([&] { return LoginHandler::getInstance()->isTokenReceived(); }, "the token", 3000) &&
               driver.stepUntil([&] { return !shows(std::string("demo，欢迎归来")); }, "the welcome gone", 3000) &&
               testsupport::tapEnter(driver) && testsupport::awaitHomePage(driver);
    }
    // The platform's own answer to a login with the password: whether it hands out a code.
    bool platformTakes(const std::string& username, const std::string& password) {
        std::string reply;
        TulmCommonApi::sharedInstance()->login(
            username, md5HexDigest(password), [&](const std::string& text, const TulmRPC::Headers&) { reply = text; },
            [&](const std::string&) { reply = "failed"; });
        driver.stepUntil([&] { return !reply.empty(); }, "the platform's login answer");
        return TulmReply(reply).isOk() && !TulmReply(reply).member("code").empty();
    }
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
    launch();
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

// An earlier start saved the demo account: this start logs it in by itself after the countdown.
TEST_F(PlatformSdkLoginTest, ASavedAccountLogsInByItselfOnTheNextStart) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    launch();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(awaitNative("剩下1秒自动登录游戏")) << driver.lastError();
    ASSERT_TRUE(enterAfterThePlatformLogin()) << driver.lastError();
    EXPECT_TRUE(world.server().platform().received("oauth2/fast_register").empty());
    const auto logins = world.server().platform().received("oauth2/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins.front().at("username"), "demo");
    EXPECT_EQ(logins.front().at("password"), devserver::PlatformService::md5("demo-pass"));
}

// The SDK's views on the way in (registration, the recovery ways and the reset), then the floating
// assistant over the game: its account page, the phone binding and a password change, which the
// platform applies.
TEST_F(PlatformSdkLoginTest, TheAssistantChangesThePasswordAtThePlatform) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    launch();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(tapNative("切换账号")) << driver.lastError();
    ASSERT_TRUE(awaitGone("切换账号")) << driver.lastError();

    ASSERT_TRUE(tapNative("快速注册")) << driver.lastError();
    ASSERT_TRUE(awaitNative("注册")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_registration")));
    ASSERT_TRUE(tapNative("返回")) << driver.lastError();
    ASSERT_TRUE(awaitGone("注册")) << driver.lastError();

    ASSERT_TRUE(tapNative("点击这里找回")) << driver.lastError();
    ASSERT_TRUE(awaitNative("提示，你可以通过以下方式找回密码")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_recovery_ways")));
    ASSERT_TRUE(tapNative("手机找回")) << driver.lastError();
    ASSERT_TRUE(awaitNative("获取验证码")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_password_reset")));
    ASSERT_TRUE(tapNative("取消")) << driver.lastError();
    ASSERT_TRUE(awaitGone("获取验证码")) << driver.lastError();
    ASSERT_TRUE(tapNative("返回")) << driver.lastError();
    ASSERT_TRUE(awaitGone("提示，你可以通过以下方式找回密码")) << driver.lastError();
    EXPECT_TRUE(world.server().platform().received("user/cp_phone").empty());

    ASSERT_TRUE(tapNative("一键登录")) << driver.lastError();  // the saved account is filled in
    ASSERT_TRUE(enterAfterThePlatformLogin()) << driver.lastError();

    // The floating assistant, which the platform back-end put up once it knew the player.
    auto* platform = dynamic_cast<IOSPlatformDravo*>(IOSPlatformManager::getInstance()->getPlatform());
    ASSERT_NE(platform, nullptr);
    const std::string accessToken = platform->controller()->accessToken();
    FloatWindow* assistant = FloatWindow::shareInstance();
    UIDevice::currentDevice().setOrientation(UIDeviceOrientationPortrait);
    ASSERT_TRUE(awaitNative("助手")) << driver.lastError();
    ASSERT_TRUE(tapNative("助手")) << driver.lastError();
    ASSERT_TRUE(tapNative("账号")) << driver.lastError();
    ASSERT_TRUE(awaitNative("绑定手机")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_assistant_account")));
    ASSERT_TRUE(tapNative("绑定手机")) << driver.lastError();
    ASSERT_TRUE(awaitNative("验证码")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_phone_binding")));
    ASSERT_TRUE(tapNative("返回")) << driver.lastError();

    ASSERT_TRUE(tapNative("修改密码")) << driver.lastError();
    AccountViewController* account =
        assistant->popOverWindow()->popcontroller()->destionController()->accountController();
    ChangePasswordViewController* change = account->changePasswordController();
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(driver.typeInto(change->nowPasswordField(), "brandnew99")) << driver.lastError();
    ASSERT_TRUE(driver.typeInto(change->nowConfirmPasswordField(), "brandnew99")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(shot("sdk_password_change")));
    ASSERT_TRUE(tapNative("确定")) << driver.lastError();
    ASSERT_TRUE(awaitNative("修改成功")) << driver.lastError();
    const auto sent = world.server().platform().received("user/change_password");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back().at("access_token"), accessToken);
    EXPECT_EQ(sent.back().at("old_password"), md5HexDigest("demo-pass"));
    EXPECT_EQ(sent.back().at("new_password"), md5HexDigest("brandnew99"));
    EXPECT_FALSE(platformTakes("demo", "demo-pass")) << "the old password is refused now";
    EXPECT_TRUE(platformTakes("demo", "brandnew99"));
}

}  // namespace
