// The build with the publishing platform's SDK: the platform login panels against the demo world's
// platform service, through the platform login the back-end reports to the game, to the home page.
#include "IOSPlatformManager.h"
#include "IOSPlatformNative.h"
#include "TulmLoginView.h"
#include "TulmSdkImp.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UITextField.h"
#include "PlatformSdkTest.h"

#include <gtest/gtest.h>

namespace {

class PlatformSdkLoginTest : public testsupport::PlatformSdkTest {};

TEST_F(PlatformSdkLoginTest, FirstStartRegistersAnAccountAndThePlayerSwitchesToTheDemoAccount) {
    launch();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    // No saved account: the platform makes one, then the countdown to its login runs.
    ASSERT_TRUE(awaitNative("剩下1秒自动登录游戏")) << driver.lastError();
    EXPECT_EQ(world.server().platform().received("oauth2/fast_register").size(), 1u);
    const std::string generated = TulmSdkImp::sharedInstance()->defaultUsername();
    EXPECT_FALSE(generated.empty());
    shoot("sdk_auto_login.png");
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("切换账号"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return !shows("切换账号"); }, "the automatic login closed"));
    EXPECT_TRUE(world.server().platform().received("oauth2/login").empty());

    TulmLoginView* panel = TulmSdkImp::sharedInstance()->currentLoginView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->username()->text(), generated);  // refilled from the saved account
    shoot("sdk_login_view.png");
    panel->username()->setText("");
    panel->password()->setText("");
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("一键登录")));
    ASSERT_TRUE(awaitNative("用户名不能为空")) << driver.lastError();
    ASSERT_TRUE(awaitGone("用户名不能为空")) << driver.lastError();
    ASSERT_TRUE(driver.typeInto(panel->username(), "demo")) << driver.lastError();
    ASSERT_TRUE(driver.typeInto(panel->password(), "wrong")) << driver.lastError();
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("一键登录")));
    ASSERT_TRUE(awaitNative("用户名或者密码错误")) << driver.lastError();
    shoot("sdk_login_error.png");
    ASSERT_TRUE(awaitGone("用户名或者密码错误")) << driver.lastError();

    panel->password()->setText("");
    ASSERT_TRUE(driver.typeInto(panel->password(), "demo-pass")) << driver.lastError();
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView("一键登录")));
    ASSERT_TRUE(awaitNative("demo，欢迎归来")) << driver.lastError();
    shoot("sdk_welcome.png");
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
    shoot("sdk_home_page.png");
}

// An earlier start saved the demo account: this start logs it in by itself after the countdown.
TEST_F(PlatformSdkLoginTest, ASavedAccountLogsInByItselfOnTheNextStart) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    launch();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(awaitNative("剩下1秒自动登录游戏")) << driver.lastError();
    // Once logged in, the login page's account row names the account, not only that one is in.
    ASSERT_TRUE(driver.stepUntil([&] { return IOSPlatformManager::getInstance()->getPlatform()->isLoggedIn(); },
                                 "the platform login reported", 3000));
    driver.step();
    EXPECT_EQ(testsupport::UIDriver::labelText(driver.findByMember("m_pLabelAccount")), "demo");
    ASSERT_TRUE(enterAfterThePlatformLogin()) << driver.lastError();
    EXPECT_TRUE(world.server().platform().received("oauth2/fast_register").empty());
    const auto logins = world.server().platform().received("oauth2/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins.front().at("username"), "demo");
    EXPECT_EQ(logins.front().at("password"), devserver::PlatformService::md5("demo-pass"));

    // The back-end and the SDK's login view, which calls back into it, go with the run: a client
    // started next in the process installs its own back-end, the native one without the SDK.
    driver.stop();
    EXPECT_NE(dynamic_cast<IOSPlatformNative*>(IOSPlatformManager::getInstance()->getPlatform()), nullptr);
    EXPECT_EQ(TulmSdkImp::sharedInstance()->loginView(), nullptr);
    EXPECT_EQ(TulmSdkImp::sharedInstance()->currentLoginView(), nullptr);
}

// The start-up notice comes over the login page: the platform's login waits until the player has
// answered it, instead of counting down and logging in under it unseen.
TEST_F(PlatformSdkLoginTest, TheAutomaticLoginWaitsUntilTheStartupNoticeIsAnswered) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    launch();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.visibleAlert() != nullptr; }, "the start-up notice", 12000));
    UIAlertView* notice = driver.visibleAlert();
    ASSERT_FALSE(notice->buttonTitles().empty());
    // A second on the clock: the login view was due a few frames after the login page.
    ASSERT_TRUE(driver.step(30));
    EXPECT_FALSE(shows("切换账号")) << "the automatic login under the notice";
    EXPECT_TRUE(world.server().platform().received("oauth2/login").empty());
    ASSERT_TRUE(driver.answerAlert(notice->buttonTitles().front())) << driver.lastError();
    ASSERT_TRUE(awaitNative("剩下1秒自动登录游戏")) << driver.lastError();
    ASSERT_TRUE(enterAfterThePlatformLogin()) << driver.lastError();
}

// The SDK's views on the way in: registration, the recovery ways and the reset; back on the login
// view, the saved account logs in. (The assistant and the password change: PlatformSdkRoadTest.)
TEST_F(PlatformSdkLoginTest, TheLoginViewOpensRegistrationAndTheRecoveryWaysAndStillLogsIn) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    launch();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(tapNative("切换账号")) << driver.lastError();
    ASSERT_TRUE(awaitGone("切换账号")) << driver.lastError();

    ASSERT_TRUE(tapNative("快速注册")) << driver.lastError();
    ASSERT_TRUE(awaitNative("注册")) << driver.lastError();
    shoot("sdk_registration.png");
    ASSERT_TRUE(tapNative("返回")) << driver.lastError();
    ASSERT_TRUE(awaitGone("注册")) << driver.lastError();

    ASSERT_TRUE(tapNative("点击这里找回")) << driver.lastError();
    ASSERT_TRUE(awaitNative("提示，你可以通过以下方式找回密码")) << driver.lastError();
    shoot("sdk_recovery_ways.png");
    ASSERT_TRUE(tapNative("手机找回")) << driver.lastError();
    ASSERT_TRUE(awaitNative("获取验证码")) << driver.lastError();
    shoot("sdk_password_reset.png");
    ASSERT_TRUE(tapNative("取消")) << driver.lastError();
    ASSERT_TRUE(awaitGone("获取验证码")) << driver.lastError();
    ASSERT_TRUE(tapNative("返回")) << driver.lastError();
    ASSERT_TRUE(awaitGone("提示，你可以通过以下方式找回密码")) << driver.lastError();
    EXPECT_TRUE(world.server().platform().received("user/cp_phone").empty());

    ASSERT_TRUE(tapNative("一键登录")) << driver.lastError();  // the saved account is filled in
    ASSERT_TRUE(enterAfterThePlatformLogin()) << driver.lastError();
}

}  // namespace
