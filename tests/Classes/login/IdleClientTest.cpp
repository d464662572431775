// A client left idle at the home page for ten minutes of its clock stays logged in and in the game:
// the keep-alive's answers keep the connection, and the login page (whose account row would read
// "Tap to log in" if it came back without the saved account) never shows.
#include <gtest/gtest.h>

#include <string>

#include "ClientStartTest.h"

#include "LoginHandler.h"
#include "LoginPage.h"
#include "testsupport/PlayerRoad.h"

namespace {

using testsupport::UIDriver;

// The frames of ten minutes of the manual clock at 30 frames a second.
const int kFramesOfTenMinutes = 30 * 600;

class IdleClientTest : public logintest::ClientStartTest {};

TEST_F(IdleClientTest, TenIdleMinutesAtTheHomePageKeepTheLogin) {
    LoginPage* page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(testsupport::logInOnAccountPage(driver, page, "demo@cardgame.local", "demo-pass"))
        << driver.lastError();
    ASSERT_TRUE(testsupport::tapEnter(driver) && testsupport::awaitHomePage(driver)) << driver.lastError();
    for (int second = 0; second < kFramesOfTenMinutes / 30; ++second) {
        ASSERT_TRUE(driver.step(30)) << driver.lastError();
        ASSERT_TRUE(LoginHandler::getInstance()->isLoggedIn()) << "logged out after " << second << " s";
        engine::CCNode* row = driver.findByMember("m_pLabelAccount");
        ASSERT_EQ(row, nullptr) << "the login page after " << second << " s reading " << UIDriver::labelText(row);
    }
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("name")), "Aldric");
}

}  // namespace
