// Two platform accounts on one home, switched on the SDK's login view at the starts of the game:
// each account enters the game as its own role, the one it made or the one the demo world gave it.
#include "DataManager.h"
#include "TulmLoginView.h"
#include "TulmRegisterView.h"
#include "TulmSdkImp.h"
#include "UIKit/UITextField.h"
#include "testsupport/HeroSelectionSteps.h"
#include "PlatformSdkTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PlatformSdkAccountsTest : public testsupport::PlatformSdkTest {
protected:
    // A later start on the same home, the automatic login of the last account stopped with the
    // switch button: the login view, which the player types on.
    TulmLoginView* restartOnTheLoginView() {
        driver.stop();
        provisionSecrets();
        launch();
        if (!testsupport::awaitLoginPage(driver) || !tapNative("切换账号") || !awaitGone("切换账号") ||
            !awaitNative("一键登录"))
            return nullptr;
        return TulmSdkImp::sharedInstance()->currentLoginView();
    }
    // The platform login of the account reported, the game's token, the welcome gone and enter.
    bool enterAs(const std::string& account) {
        IOSPlatformBase* platform = IOSPlatformManager::getInstance()->getPlatform();
        return driver.stepUntil([&] { return platform->isLoggedIn(); }, "the platform login reported", 3000) &&
               driver.stepUntil([&] { return LoginHandler::getInstance()->isTokenReceived(); }, "the token", 3000) &&
               awaitGone(account + "，欢迎归来") && testsupport::tapEnter(driver);
    }
    bool logInOnTheLoginView(const std::string& account, const std::string& password) {
        TulmLoginView* login = restartOnTheLoginView();
        return login && retype(login->username(), account) && retype(login->password(), password) &&
               tapNative("一键登录") && enterAs(account) && testsupport::awaitHomePage(driver);
    }
    static const RoleInfo& role() { return DataManager::getInstance()->getRoleInfo(); }
};

TEST_F(PlatformSdkAccountsTest, EachAccountOfTheSwitchPlaysItsOwnRole) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    launch();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(enterAs("demo") && testsupport::awaitHomePage(driver)) << driver.lastError();
    const std::string demoName = role().name;
    const int demoLevel = role().level;
    ASSERT_GT(demoLevel, 1) << "the demo world's demo player";

    // The second account, registered on the login view, makes its hero.
    TulmLoginView* login = restartOnTheLoginView();
    ASSERT_NE(login, nullptr) << driver.lastError();
    ASSERT_TRUE(tapNative("快速注册")) << driver.lastError();
    TulmRegisterView* form = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (form = login->registerView()) && testsupport::NativeViews::isShown(form->username()); },
        "the registration"))
        << driver.lastError();
    ASSERT_TRUE(retype(form->username(), "wanderer7")) << driver.lastError();
    ASSERT_TRUE(retype(form->password(), "secret-77")) << driver.lastError();
    ASSERT_TRUE(tapNative("注册")) << driver.lastError();
    ASSERT_TRUE(enterAs("wanderer7")) << driver.lastError();
    ASSERT_TRUE(testsupport::skipOpening(driver)) << driver.lastError();
    ASSERT_TRUE(testsupport::pickHeroAndName(driver, 1, "Rover")) << driver.lastError();
    ASSERT_TRUE(testsupport::confirmHero(driver)) << driver.lastError();
    ASSERT_TRUE(testsupport::leaveHeroPresentation(driver)) << driver.lastError();
    EXPECT_EQ(role().name, "Rover");
    EXPECT_EQ(role().level, 1);

    // Back and forth: each account finds its own role.
    const struct {
        const char* account;
        const char* password;
        std::string name;
        int level;
    } switches[] = {{"demo", "demo-pass", demoName, demoLevel}, {"wanderer7", "secret-77", "Rover", 1}};
    for (const auto& to : switches) {
        SCOPED_TRACE(to.account);
        ASSERT_TRUE(logInOnTheLoginView(to.account, to.password)) << driver.lastError();
        EXPECT_EQ(role().name, to.name);
        EXPECT_EQ(role().level, to.level);
    }
}

}  // namespace
