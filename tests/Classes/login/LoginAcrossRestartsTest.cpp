// The login across restarts, played through the window on the client started in-process against
// the demo world: a player who logged in once finds the account on the login page at every later
// start on the same home and enters with it; a game server started anew on the same ports takes the
// player back through the network-broken dialog's button, by way of the login page when it does not
// know the session; a server whose first bytes are garbage does not cost the session.
#include <gtest/gtest.h>

#include "ClientStartTest.h"

#include "Foundation/NSPropertyListSerialization.h"

#include "LoadingPage.h"
#include "LoginHandler.h"
#include "LoginLanguage.h"
#include "LoginPage.h"
#include "PlatformHandlerVantro.h"
#include "QorvLanguage.h"
#include "brel.pb.h"
#include "devserver/GameServer.h"
#include "devserver/http_server.h"
#include "testsupport/PlayerRoad.h"

#include <memory>

namespace {

using testsupport::DevServerFixture;
using testsupport::UIDriver;

const unsigned kBrokenMessage = 49010;
const unsigned kLoginRefusedText = 910203;
const int kRestarts = 6;

std::string loginText(unsigned id) { return login::LoginLanguage::getInstance()->getText(id); }

class LoginAcrossRestartsTest : public logintest::ClientStartTest {
protected:
    // Every frame the game server at this moment has received of a command.
    int sentCount(devserver::GameServer& game, uint32_t command) {
        int count = 0;
        for (const devserver::Frame& frame : game.received()) count += frame.command == command;
        return count;
    }
    bool brokenDialogShown() {
        engine::CCNode* message = driver.findByMember("m_pMessage");
        return message && UIDriver::labelText(message) == QorvLanguage::getInstance()->getText(kBrokenMessage);
    }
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
    bool retry() { return driver.tapOnWindow(driver.findByMember("m_pLeftBtn")); }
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

// The game server stopped while the player plays, then started anew on the same ports: it knows
// neither the connection nor the token of the session.
TEST_F(LoginAcrossRestartsTest, ANewServerOnTheSamePortsTakesThePlayerBackThroughTheLoginPage) {
    PlatformHandlerVantro::saveAccount(DevServerFixture::demoUuid(), "demo@cardgame.local",
                                       DevServerFixture::demoPassword());
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(enterTheGame()) << driver.lastError();
    ASSERT_TRUE(testsupport::enterGameFromNoticePad(driver)) << driver.lastError();

    devserver::WorldSwitches samePorts;
    samePorts.gamePort = world.server().gamePort();
    samePorts.webPort = uint16_t(world.server().webPort());
    world.stop();
    ASSERT_TRUE(driver.stepUntil([&] { return brokenDialogShown(); }, "the network-broken dialog", 3000))
        << driver.lastError();

    DevServerFixture again(samePorts);
    ASSERT_TRUE(again.start()) << again.error();
    ASSERT_TRUE(driver.step(10));  // the dialog's opening
    ASSERT_TRUE(retry()) << driver.lastError();
    EXPECT_FALSE(brokenDialogShown());
    // The old token is refused: the login page with the account, no dialog again.
    ASSERT_TRUE(driver.stepUntil([&] { return sentCount(again.server().game(), brel::ID_C2S_Login) == 1; },
                                 "the login with the old token"))
        << driver.lastError();
    LoginPage* page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText(loginText(kLoginRefusedText)) != nullptr; },
                                 "the refusal told on the login page"))
        << driver.lastError();
    EXPECT_FALSE(brokenDialogShown());
    EXPECT_EQ(accountRow(), "demo@cardgame.local");
    ASSERT_TRUE(enterTheGame()) << driver.lastError();
    EXPECT_EQ(again.server().web().hits("/web/login.php"), 1) << "a new token";
    EXPECT_EQ(sentCount(again.server().game(), brel::ID_C2S_Login), 2);
    EXPECT_EQ(LoginHandler::getInstance()->getSelectedRoleId(), 10001);
    LoginHandler::getInstance()->stopKeepAlive();
    NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
    driver.stop();
    again.stop();
}

// The first connection's first bytes are garbage: the connection closes before the login can go
// out. The session is kept, and the dialog's button logs in with it.
TEST_F(LoginAcrossRestartsTest, GarbageBeforeTheLoginKeepsTheSessionForTheRetry) {
    PlatformHandlerVantro::saveAccount(DevServerFixture::demoUuid(), "demo@cardgame.local",
                                       DevServerFixture::demoPassword());
    world.server().game().greetNext(std::string(16, '\xff'));
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(testsupport::tapEnter(driver)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return brokenDialogShown(); }, "the network-broken dialog", 3000))
        << driver.lastError();
    EXPECT_EQ(sentCount(world.server().game(), brel::ID_C2S_Login), 0);
    EXPECT_TRUE(LoginHandler::getInstance()->hasToken());

    ASSERT_TRUE(driver.step(10));
    ASSERT_TRUE(retry()) << driver.lastError();
    ASSERT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
    EXPECT_EQ(sentCount(world.server().game(), brel::ID_C2S_Login), 1);
    EXPECT_EQ(world.server().web().hits("/web/login.php"), 1) << "no new token";
    EXPECT_TRUE(LoginHandler::getInstance()->isLoggedIn());
}

}  // namespace
