// An account made at the window outlives a restart of the demo world that keeps its players' state:
// the next run knows the account only by its password's digest, and the kept login at the enter
// button, as well as the password typed on the account page, still let the player in, and that
// login is kept for the next start.
#include <gtest/gtest.h>

#include <string>

#include "ClientStartTest.h"

#include "LoginPage.h"
#include "testsupport/PlayerRoad.h"

namespace {

using testsupport::DevServerFixture;

const char kEmail[] = "walker@cardgame.local";
const char kPassword[] = "walk-pass";

class NewAccountAcrossServerRestartTest : public logintest::ClientStartTest {
protected:
    void SetUp() override {
        world.server().keepStateIn(state.file("state"));
        ClientStartTest::SetUp();
    }
    void TearDown() override {
        ClientStartTest::TearDown();
        restarted.stop();
    }
    void stopClient() {
        LoginHandler::getInstance()->stopKeepAlive();
        NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
        driver.stop();
    }
    // The world stopped (its state written) and started again on the same folder, and the client
    // started again on the same home against it.
    bool restartServerAndClient() {
        stopClient();
        world.stop();
        restarted.server().keepStateIn(state.file("state"));
        if (!restarted.start()) {
            ADD_FAILURE() << restarted.error();
            return false;
        }
        return driver.start(restarted.clientOptions(home.file("home")));
    }

    TempDirectory state;
    DevServerFixture restarted;
};

TEST_F(NewAccountAcrossServerRestartTest, TheKeptLoginAndThePasswordBothLogInAfterTheRestart) {
    ::LoginPage* page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(testsupport::registerAccount(driver, page, kEmail, kPassword)) << driver.lastError();
    ASSERT_TRUE(restartServerAndClient()) << driver.lastError();

    // The kept login: Enter leads the new player to the opening, not to "Wrong account or password".
    page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    EXPECT_EQ(page->getAccountName(), kEmail);
    ASSERT_TRUE(testsupport::tapEnter(driver)) << driver.lastError();
    EXPECT_TRUE(testsupport::awaitOpening(driver)) << driver.lastError();

    // The password typed on the account page of a client started afresh.
    stopClient();
    ASSERT_TRUE(driver.start(restarted.clientOptions(home.file("home")))) << driver.lastError();
    page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    EXPECT_TRUE(testsupport::logInOnAccountPage(driver, page, kEmail, kPassword)) << driver.lastError();
    EXPECT_EQ(driver.findByText("Wrong account or password."), nullptr);

    // That login is kept for the next start as the first one was.
    stopClient();
    ASSERT_TRUE(driver.start(restarted.clientOptions(home.file("home")))) << driver.lastError();
    page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    EXPECT_EQ(page->getAccountName(), kEmail);
}

}  // namespace
