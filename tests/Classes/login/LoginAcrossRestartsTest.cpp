// The login across restarts, played through the window on the client started in-process against
// the demo world: a player who logged in once finds the account on the login page at every later
// start on the same home and enters with it.
#include <gtest/gtest.h>

#include <filesystem>

#include "ClientStartTest.h"

#include "Foundation/NSPropertyListSerialization.h"
#include "Security/SecKeychain.h"

#include "LocalSetting.h"

#include "LoginHandler.h"
#include "LoginPage.h"
#include "testsupport/PlayerRoad.h"

namespace {

using testsupport::DevServerFixture;
using testsupport::UIDriver;

const int kRestarts = 6;

class LoginAcrossRestartsTest : public logintest::ClientStartTest {
protected:
    std::string accountRow() { return UIDriver::labelText(driver.findByMember("m_pLabelAccount")); }
    // The login page's enter button, then the home page with the demo role.
    bool enterTheGame() {
        return testsupport::tapEnter(driver) && testsupport::awaitHomePage(driver) &&
               driver.stepUntil([] { return LoginHandler::getInstance()->isLoggedIn(); }, "the login");
    }
    // The client stopped as the executable stops it, and started again on the same home.
    bool restartClient() {
        driver.stop();
        return driver.start(world.clientOptions(home.file("home")));
    }
};

TEST_F(LoginAcrossRestartsTest, TheAccountIsRememberedAtEveryStartAndEnterLogsIn) {
    LoginPage* page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(testsupport::logInOnAccountPage(driver, page, "demo@cardgame.local", DevServerFixture::demoPassword()))
        << driver.lastError();
    // The account is in the settings' file before the game is entered.
    const NSPropertyList saved =
        NSPropertyListSerialization::propertyListWithContentsOfFile(NSUserDefaults::standardUserDefaults().filePath());
    ASSERT_NE(saved.objectForKey("email"), nullptr);
    EXPECT_EQ(saved.objectForKey("email")->stringValue(), "demo@cardgame.local");
    ASSERT_TRUE(enterTheGame()) << driver.lastError();
    for (int start = 1; start <= kRestarts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start) + " after the login");
        ASSERT_TRUE(restartClient()) << driver.lastError();
        ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
        EXPECT_EQ(accountRow(), "demo@cardgame.local");
        ASSERT_TRUE(enterTheGame()) << driver.lastError();
    }
    // The account page's login, then one at each enter.
    EXPECT_EQ(world.server().web().hits("/platform/login"), kRestarts + 2);
}

// Two clients on one home: another one logs in while this one shows the login page. When this one
// ends, the other's account stays: the next start shows it and Enter logs in with it.
TEST_F(LoginAcrossRestartsTest, AnotherClientsLoginOnTheSameHomeOutlivesThisOnesEnd) {
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    // What the other client's login leaves: the account in the settings' file and its password in
    // the keychain.
    const std::string file = NSUserDefaults::standardUserDefaults().filePath();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    NSPropertyList settings = NSPropertyListSerialization::propertyListWithContentsOfFile(file);
    if (settings.kind() != NSPropertyList::Kind::Dictionary) settings = NSPropertyList::dictionary();
    settings.setObjectForKey("uuid", NSPropertyList::string(DevServerFixture::demoUuid()));
    settings.setObjectForKey("email", NSPropertyList::string("demo@cardgame.local"));
    ASSERT_TRUE(NSPropertyListSerialization::writePropertyListToFile(settings, file, true));
    ASSERT_TRUE(SecKeychain::standard().setString(LocalSetting::kKeychainService,
                                                  LocalSetting::getKeyName(LocalSetting::kPassword),
                                                  DevServerFixture::demoPassword()));
    ASSERT_TRUE(restartClient()) << driver.lastError();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    EXPECT_EQ(accountRow(), "demo@cardgame.local");
    ASSERT_TRUE(enterTheGame()) << driver.lastError();
}

}  // namespace
