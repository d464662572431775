// The login across restarts, played through the window on the client started in-process against
// the demo world: a player who logged in once finds the account on the login page at every later
// start on the same home and enters with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ClientStartTest.h"

#include "Foundation/NSPropertyListSerialization.h"
#include "Security/SecKeychain.h"
#include "UIKit/UIWindowInput.h"

#include "LocalSetting.h"

#include "LoginHandler.h"
#include "LoginPage.h"
#include "testsupport/PlayerRoad.h"

namespace {

using testsupport::DevServerFixture;
using testsupport::UIDriver;

// Where a run of the client is ended: at the login page, right after Enter (the account service's
// answer not yet read), on the home page after the login, or while the start still loads.
enum class StopAt { LoginPage, RightAfterEnter, HomePage, Loading };

struct Stop {
    const char* name;
    StopAt at;
};

// Twice round every moment, as a player ends the game at any of them.
const Stop kStops[] = {{"at the login page", StopAt::LoginPage}, {"right after Enter", StopAt::RightAfterEnter},
                       {"on the home page", StopAt::HomePage},   {"while loading", StopAt::Loading},
                       {"on the home page", StopAt::HomePage},   {"right after Enter", StopAt::RightAfterEnter},
                       {"while loading", StopAt::Loading},       {"at the login page", StopAt::LoginPage},
                       {"on the home page", StopAt::HomePage},   {"right after Enter", StopAt::RightAfterEnter}};

class LoginAcrossRestartsTest : public logintest::ClientStartTest {
protected:
    std::string accountRow() { return UIDriver::labelText(driver.findByMember("m_pLabelAccount")); }
    // The login page's enter button, then the home page with the demo role.
    bool enterTheGame() {
        return testsupport::tapEnter(driver) && testsupport::awaitHomePage(driver) &&
               driver.stepUntil([] { return LoginHandler::getInstance()->isLoggedIn(); }, "the login");
    }
    // The run played up to the moment of its stop.
    bool playUntil(StopAt at) {
        if (at == StopAt::Loading) return true;
        if (!testsupport::awaitLoginPage(driver)) return false;
        EXPECT_EQ(accountRow(), "demo@cardgame.local");
        if (at == StopAt::LoginPage) return true;
        if (at == StopAt::RightAfterEnter) return testsupport::tapEnter(driver);
        return enterTheGame();
    }
    // The window closed, as its close button, Ctrl-C and SIGTERM close it: the quit event through
    // the window's event path ends the app; then the client started again on the same home.
    bool restartClient() {
        if (!UIWindowInput::askToQuit() || !driver.stepUntil([&] { return driver.appEnded(); }, "the app's end"))
            return false;
        driver.stop();
        return driver.start(world.clientOptions(home.file("home")));
    }
    // What the home holds: the account in the settings' file, the password in the keychain.
    static std::string savedEmail() {
        const NSPropertyList saved = NSPropertyListSerialization::propertyListWithContentsOfFile(
            NSUserDefaults::standardUserDefaults().filePath());
        const NSPropertyList* email = saved.objectForKey("email");
        return email ? email->stringValue() : std::string();
    }
    static std::string savedPassword() {
        return SecKeychain::standard()
            .stringFor(LocalSetting::kKeychainService, LocalSetting::getKeyName(LocalSetting::kPassword))
            .value_or(std::string());
    }
};

TEST_F(LoginAcrossRestartsTest, TheAccountIsRememberedAtEveryStartAndEnterLogsIn) {
    LoginPage* page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(testsupport::logInOnAccountPage(driver, page, "demo@cardgame.local", DevServerFixture::demoPassword()))
        << driver.lastError();
    // The account is on the home before the game is entered.
    EXPECT_EQ(savedEmail(), "demo@cardgame.local");
    EXPECT_EQ(savedPassword(), DevServerFixture::demoPassword());
    ASSERT_TRUE(enterTheGame()) << driver.lastError();
    for (const Stop& stop : kStops) {
        SCOPED_TRACE(std::string("stopped ") + stop.name);
        ASSERT_TRUE(restartClient()) << driver.lastError();
        ASSERT_TRUE(playUntil(stop.at)) << driver.lastError();
        EXPECT_EQ(savedEmail(), "demo@cardgame.local");
        EXPECT_EQ(savedPassword(), DevServerFixture::demoPassword());
    }
    ASSERT_TRUE(restartClient()) << driver.lastError();
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    EXPECT_EQ(accountRow(), "demo@cardgame.local");
    ASSERT_TRUE(enterTheGame()) << driver.lastError();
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
