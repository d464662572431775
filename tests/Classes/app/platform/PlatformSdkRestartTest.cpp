// The build with the publishing platform's SDK across restarts on the same home, each start
// provisioned as scripts/run provisions it: the guest account the first start makes logs in by
// itself at every later start and enters the game, and the SDK's own requests (registration) are
// still signed and answered.
#include "TulmSdkImp.h"
#include "PlatformSdkTest.h"

#include <gtest/gtest.h>

namespace {

const int kRestarts = 4;

class PlatformSdkRestartTest : public testsupport::PlatformSdkTest {
protected:
    // The countdown of the saved account, its login, the welcome gone, enter and the game server's
    // login (the guest has no role yet: the opening comes next).
    bool autoLoginIntoTheGame() {
        if (!testsupport::awaitLoginPage(driver) || !awaitNative("剩下1秒自动登录游戏")) return false;
        const std::string welcome = TulmSdkImp::sharedInstance()->defaultUsername() + "，欢迎归来";
        IOSPlatformBase* platform = IOSPlatformManager::getInstance()->getPlatform();
        return driver.stepUntil([&] { return platform->isLoggedIn(); }, "the platform login reported", 3000) &&
               driver.stepUntil([&] { return LoginHandler::getInstance()->isTokenReceived(); }, "the token", 3000) &&
               awaitGone(welcome) && testsupport::tapEnter(driver) &&
               driver.stepUntil([] { return LoginHandler::getInstance()->isLoggedIn(); }, "the game server's login");
    }
    // A start into the game with the saved account, one Alipay payment of the first offer, credited.
    void startAndPayOnce() {
        launch();
        ASSERT_TRUE(autoLoginIntoTheGame()) << driver.lastError();
        ASSERT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
        ASSERT_TRUE(testsupport::enterGameFromNoticePad(driver)) << driver.lastError();
        ASSERT_NO_FATAL_FAILURE(openRecharge());
        ASSERT_NO_FATAL_FAILURE(buyOffer());
        ASSERT_NO_FATAL_FAILURE(chooseMethod(kAlipay));
        ASSERT_NO_FATAL_FAILURE(payThrough(kAlipay));
        ASSERT_TRUE(driver.stepUntil([&] { return clientRecharges() == 1; }, "the credit", 3000)) << driver.lastError();
    }
};

TEST_F(PlatformSdkRestartTest, TheGuestLogsInAtEveryStartAndTheSdkStillAnswers) {
    launch();
    ASSERT_TRUE(autoLoginIntoTheGame()) << driver.lastError();
    const std::string guest = TulmSdkImp::sharedInstance()->defaultUsername();
    ASSERT_FALSE(guest.empty());
    for (int start = 1; start <= kRestarts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start) + " after the first");
        driver.stop();
        provisionSecrets();
        launch();
        ASSERT_TRUE(autoLoginIntoTheGame()) << driver.lastError();
        EXPECT_EQ(TulmSdkImp::sharedInstance()->defaultUsername(), guest);
    }
    EXPECT_EQ(world.server().platform().received("oauth2/fast_register").size(), 1u);
    EXPECT_EQ(world.server().platform().received("oauth2/login").size(), size_t(kRestarts + 1));

    // A new account through the SDK's registration, started from the login view.
    driver.stop();
    provisionSecrets();
    launch();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(tapNative("切换账号")) << driver.lastError();
    ASSERT_TRUE(awaitGone("切换账号")) << driver.lastError();
    ASSERT_TRUE(tapNative("快速注册")) << driver.lastError();
    ASSERT_TRUE(tapNative("注册")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return world.server().platform().received("oauth2/register").size() == 1; },
                                 "the registration", 3000))
        << driver.lastError();
    IOSPlatformBase* platform = IOSPlatformManager::getInstance()->getPlatform();
    ASSERT_TRUE(driver.stepUntil([&] { return platform->isLoggedIn(); }, "the new account's login", 3000))
        << driver.lastError();
    EXPECT_FALSE(shows("内部错误"));
    EXPECT_NE(TulmSdkImp::sharedInstance()->defaultUsername(), guest);
}

// A player who paid at the first start: the payment leaves the next start's configuration whole.
TEST_F(PlatformSdkRestartTest, APaymentAtTheFirstStartLeavesTheNextStartWhole) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    ASSERT_NO_FATAL_FAILURE(startAndPayOnce());

    driver.stop();
    provisionSecrets();
    launch();
    ASSERT_TRUE(autoLoginIntoTheGame()) << driver.lastError();
    EXPECT_EQ(TulmSdkImp::sharedInstance()->defaultUsername(), "demo");
    EXPECT_EQ(world.server().platform().received("oauth2/login").size(), 2u);
}

// Two runs on one home, each with its own development server and keys, as two windows of
// scripts/run: the other run provisions the home after this one. This run's client still logs in
// and pays with its own platform's keys, where it signed with the other platform's and stayed
// on the login page.
TEST_F(PlatformSdkRestartTest, AnotherRunsKeysOnTheSameHomeLeaveThisRunWhole) {
    testsupport::DevServerFixture other;
    ASSERT_TRUE(other.start()) << other.error();
    ASSERT_NO_FATAL_FAILURE(provisionSecrets(other));
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    ASSERT_NO_FATAL_FAILURE(startAndPayOnce());
    other.stop();
}

}  // namespace
