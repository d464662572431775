// What a player sees when the game server lets the login down, in the client started in-process
// against the demo world: a connection dropped after the login ends in the network-broken dialog,
// whose button reconnects and logs in again; a server that goes silent is found out by the
// keep-alive; a login refused for maintenance or an old version is told on the login page; a server
// started anew on the same ports, which does not know the session, takes the player back through the
// login page; garbage before the login goes out does not cost the session.
#include <gtest/gtest.h>

#include "LoadingPage.h"
#include "LoginHandler.h"
#include "LoginLanguage.h"
#include "SceneManager.h"
#include "MessageDispatcher.h"
#include "PlatformHandlerVantro.h"
#include "QorvLanguage.h"
#include "SimpleAudioEngine.h"
#include "base/net/NetManager.h"
#include "brel.pb.h"
#include "devserver/GameServer.h"
#include "devserver/http_server.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

namespace {

using testsupport::UIDriver;

const unsigned kBrokenMessage = 49010;
const unsigned kLoginRefusedText = 910203;
// The frames of 15 s of the manual clock at 30 frames a second.
const int kFramesOf15Seconds = 450;

devserver::WorldSwitches dropAtSecondRequest() {
    devserver::WorldSwitches switches;
    switches.dropAfter = 2;  // the login is answered, the role selection is not
    return switches;
}

devserver::WorldSwitches droppingAt(size_t request) {
    devserver::WorldSwitches switches;
    switches.dropAfter = request;
    return switches;
}

devserver::WorldSwitches silentServer() {
    devserver::WorldSwitches switches;
    switches.silent = true;
    return switches;
}

devserver::WorldSwitches refusing(uint32_t result) {
    devserver::WorldSwitches switches;
    switches.loginResult = result;
    return switches;
}

class LoginTroubleRoadTest : public ::testing::Test {
protected:
    explicit LoginTroubleRoadTest(const devserver::WorldSwitches& switches = devserver::WorldSwitches())
        : world(switches) {}

    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        // A player who logged in with the demo account before.
        PlatformHandlerVantro::saveAccount(testsupport::DevServerFixture::demoUuid(), "demo@cardgame.local",
                                           testsupport::DevServerFixture::demoPassword());
    }
    void TearDown() override {
        LoginHandler::getInstance()->stopKeepAlive();
        NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }
    int sentCount(uint32_t command) { return sentCount(world.server().game(), command); }
    static int sentCount(devserver::GameServer& game, uint32_t command) {
        int count = 0;
        for (const devserver::Frame& frame : game.received()) count += frame.command == command;
        return count;
    }
    // The network-broken dialog's message on screen.
    bool brokenDialogShown() {
        engine::CCNode* message = driver.findByMember("m_pMessage");
        return message && UIDriver::labelText(message) == QorvLanguage::getInstance()->getText(kBrokenMessage);
    }
    bool enter() { return testsupport::awaitLoginPage(driver) && testsupport::tapEnter(driver); }
    bool retry() { return driver.tapOnWindow(driver.findByMember("m_pLeftBtn")); }
    // The login page's enter button, then the home page with the demo role.
    bool enterTheGame() {
        return testsupport::tapEnter(driver) && testsupport::awaitHomePage(driver) &&
               driver.stepUntil([] { return LoginHandler::getInstance()->isLoggedIn(); }, "the login");
    }

    TempDirectory home;
    testsupport::DevServerFixture world;
    UIDriver driver;
};

class DroppingServerTest : public LoginTroubleRoadTest {
protected:
    DroppingServerTest() : LoginTroubleRoadTest(dropAtSecondRequest()) {}
};

TEST_F(DroppingServerTest, TheDroppedConnectionShowsTheDialogWhoseButtonLogsInAgain) {
    ASSERT_TRUE(enter()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return brokenDialogShown(); }, "the network-broken dialog", 3000))
        << driver.lastError();
    EXPECT_EQ(sentCount(brel::ID_C2S_Login), 1);
    EXPECT_FALSE(LoginHandler::getInstance()->isLoggedIn());
    EXPECT_TRUE(LoginHandler::getInstance()->hasToken());
    EXPECT_FALSE(LoadingPage::getInstance()->isShown()) << "the dialog takes the place of the loading page";
    ASSERT_TRUE(driver.step(10));  // the dialog's opening
    ASSERT_TRUE(driver.saveFrame("screenshots/network_break_dialog.png")) << driver.lastError();

    // The server is back to normal; the button reconnects with the token it has and logs in again.
    world.server().game().setDropAfter(0);
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pLeftBtn"))) << driver.lastError();
    EXPECT_TRUE(LoadingPage::getInstance()->isShown());
    EXPECT_FALSE(brokenDialogShown());
    ASSERT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
    EXPECT_EQ(sentCount(brel::ID_C2S_Login), 2);
    EXPECT_EQ(world.server().web().hits("/web/login.php"), 1) << "no new token";
    EXPECT_TRUE(LoginHandler::getInstance()->isLoggedIn());
    EXPECT_EQ(LoginHandler::getInstance()->getSelectedRoleId(), 10001);
}

// The connection drops later in the start: during the refresh of the player's state, or once the
// home page asks for its lists. The player is told and the dialog's button brings the whole role.
class LaterDropTest : public LoginTroubleRoadTest, public ::testing::WithParamInterface<size_t> {
protected:
    LaterDropTest() : LoginTroubleRoadTest(droppingAt(GetParam())) {}
};

TEST_P(LaterDropTest, TheLostConnectionEndsInTheDialogAndItsButtonBringsTheRoleBack) {
    ASSERT_TRUE(enter()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return brokenDialogShown(); }, "the network-broken dialog", 3000))
        << driver.lastError();
    EXPECT_FALSE(LoginHandler::getInstance()->isLoggedIn());

    world.server().game().setDropAfter(0);
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pLeftBtn"))) << driver.lastError();
    EXPECT_FALSE(brokenDialogShown());
    ASSERT_TRUE(driver.stepUntil(
        [&] { return sentCount(brel::ID_C2S_Login) == 2 && LoginHandler::getInstance()->isLoggedIn(); },
        "the login again"))
        << driver.lastError();
    ASSERT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("name")), "Aldric");
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("lv")), "12");
}

INSTANTIATE_TEST_SUITE_P(Requests, LaterDropTest, ::testing::Values(3, 4, 5, 8));

TEST_F(LoginTroubleRoadTest, AServerThatFallsSilentIsFoundOutByTheKeepAlive) {
    ASSERT_TRUE(enter() && testsupport::awaitHomePage(driver)) << driver.lastError();
    // From now on the game server reads every frame and answers none.
    world.server().game().setResponder([](const devserver::Frame&) { return std::vector<devserver::Frame>(); });
    const int keepAlivesBefore = sentCount(brel::ID_C2S_KeepAlive);
    const unsigned silentFrom = driver.framesDrawn();

    ASSERT_TRUE(driver.stepUntil([&] { return brokenDialogShown(); }, "the keep-alive's loss", 4 * kFramesOf15Seconds))
        << driver.lastError();
    // Not before a keep-alive went unanswered for a whole interval.
    EXPECT_GT(int(driver.framesDrawn() - silentFrom), kFramesOf15Seconds);
    EXPECT_GT(sentCount(brel::ID_C2S_KeepAlive), keepAlivesBefore);
    EXPECT_FALSE(LoginHandler::getInstance()->isLoggedIn());
}

class SilentServerTest : public LoginTroubleRoadTest {
protected:
    SilentServerTest() : LoginTroubleRoadTest(silentServer()) {}
};

// The server takes the connection and the login and never answers: after a keep-alive interval
// the player gets the network-broken dialog, whose button connects and logs in again.
TEST_F(SilentServerTest, AnUnansweredLoginEndsInTheDialogWhoseButtonTriesAgain) {
    ASSERT_TRUE(enter()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return sentCount(brel::ID_C2S_Login) == 1; }, "the login"))
        << driver.lastError();
    const unsigned sentAt = driver.framesDrawn();
    // The waiting indicator stands from the request until the dialog tells the outcome, and a click
    // on Enter meanwhile goes to it, not to a new login.
    int framesWithoutIndicator = 0;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            if (driver.framesDrawn() - sentAt == kFramesOf15Seconds / 2)
                EXPECT_TRUE(driver.tapOnWindow(driver.findByMember("m_pEnterGameBtn"))) << driver.lastError();
            const bool shown = brokenDialogShown();
            framesWithoutIndicator += !shown && !LoadingPage::getInstance()->isShown();
            return shown;
        },
        "the network-broken dialog", kFramesOf15Seconds + 90))
        << driver.lastError();
    EXPECT_GE(int(driver.framesDrawn() - sentAt), kFramesOf15Seconds - 30) << "not before a keep-alive interval";
    EXPECT_EQ(framesWithoutIndicator, 0) << "frames of a login page that looked ready before the outcome";
    EXPECT_EQ(sentCount(brel::ID_C2S_Login), 1) << "Enter under the indicator sends nothing";
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pLeftBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return sentCount(brel::ID_C2S_Login) == 2; }, "the login again"))
        << driver.lastError();
    EXPECT_EQ(world.server().web().hits("/web/login.php"), 1) << "no new token";
}

// The token request fails on a server error: the loading page goes and the login failure is told.
TEST_F(LoginTroubleRoadTest, AFailedTokenRequestIsToldOnTheLoginPage) {
    ASSERT_TRUE(testsupport::awaitLoginPage(driver)) << driver.lastError();
    // The world's token endpoint fails from now on.
    devserver::HttpServer& web = world.server().web();
    const int before = web.hits("/web/login.php");
    web.handle("/web/login.php", [](const devserver::HttpServer::Query&) {
        return devserver::HttpRoute{500, "{\"ret\":0,\"token\":\"t\"}"};
    });
    ASSERT_TRUE(testsupport::tapEnter(driver)) << driver.lastError();
    const std::string failure = QorvLanguage::getInstance()->getText(49009);
    ASSERT_FALSE(failure.empty());
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText(failure) != nullptr; }, failure)) << driver.lastError();
    EXPECT_EQ(web.hits("/web/login.php"), before + 1);
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_EQ(sentCount(brel::ID_C2S_Login), 0);
}

struct Garbling {
    const char* name;
    uint32_t request;  // the request whose answers go out garbled
    devserver::GameServer::Garble garble;
};

devserver::WorldSwitches garbling(const Garbling& garbling) {
    devserver::WorldSwitches switches;
    switches.garbledAnswersTo = garbling.request;
    switches.garble = garbling.garble;
    return switches;
}

// The server answers the login or the role's selection with a frame the client cannot read: the
// wait ends at once on the login page with the words that say so, and Enter logs in again.
class UnreadableReplyTest : public LoginTroubleRoadTest, public ::testing::WithParamInterface<Garbling> {
protected:
    UnreadableReplyTest() : LoginTroubleRoadTest(garbling(GetParam())) {}
};

TEST_P(UnreadableReplyTest, TheLoginPageTellsItAndEnterLogsInAgain) {
    const unsigned kUnreadableText = 921200;
    const std::string text = QorvLanguage::getInstance()->getText(kUnreadableText);
    ASSERT_FALSE(text.empty());
    const unsigned unreadableBefore = MessageDispatcher::getInstance()->unreadableCount();
    ASSERT_TRUE(enter()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return sentCount(GetParam().request) == 1; }, "the garbled request"))
        << driver.lastError();
    const unsigned sentAt = driver.framesDrawn();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText(text) != nullptr || brokenDialogShown(); }, text,
                                 kFramesOf15Seconds + 90))
        << driver.lastError();
    EXPECT_LT(int(driver.framesDrawn() - sentAt), kFramesOf15Seconds / 2) << "at once, not at the keep-alive's loss";
    ASSERT_NE(driver.findByText(text), nullptr) << "the network-broken dialog came in its place";
    EXPECT_GT(MessageDispatcher::getInstance()->unreadableCount(), unreadableBefore);
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_FALSE(LoginHandler::getInstance()->isLoggedIn());
    EXPECT_FALSE(LoginHandler::getInstance()->isKeepAliveScheduled());
    ASSERT_TRUE(driver.step(10));  // the dialog's opening
    ASSERT_TRUE(driver.saveFrame(std::string("screenshots/unreadable_reply_") + GetParam().name + ".png"))
        << driver.lastError();

    // The server answers readably again; the dialog closes and Enter takes the player into the game.
    world.server().game().setGarbledAnswers(0, devserver::GameServer::Garble::None);
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pLeftBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText(text) == nullptr; }, "the dialog closed"))
        << driver.lastError();
    EXPECT_FALSE(brokenDialogShown());
    ASSERT_TRUE(enterTheGame()) << driver.lastError();
    EXPECT_EQ(LoginHandler::getInstance()->getSelectedRoleId(), 10001);
}

INSTANTIATE_TEST_SUITE_P(WrongKeyAndUnknownCommand, UnreadableReplyTest,
                         ::testing::Values(Garbling{"LoginUnderAWrongKey", brel::ID_C2S_Login,
                                                    devserver::GameServer::Garble::WrongKey},
                                           Garbling{"LoginWithAnUnknownCommand", brel::ID_C2S_Login,
                                                    devserver::GameServer::Garble::UnknownCommand},
                                           Garbling{"SelectionUnderAWrongKey", brel::ID_C2S_Select,
                                                    devserver::GameServer::Garble::WrongKey}),
                         [](const ::testing::TestParamInfo<Garbling>& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    uint32_t result;
    const char* tip;  // the error text of the result in the demo tables
};

class RefusedLoginTest : public LoginTroubleRoadTest, public ::testing::WithParamInterface<Refusal> {
protected:
    RefusedLoginTest() : LoginTroubleRoadTest(refusing(GetParam().result)) {}
};

TEST_P(RefusedLoginTest, TheLoginPageTellsWhy) {
    ASSERT_TRUE(enter()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText(GetParam().tip) != nullptr; }, GetParam().tip))
        << driver.lastError();
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_FALSE(LoginHandler::getInstance()->isLoggedIn());
    EXPECT_FALSE(LoginHandler::getInstance()->isKeepAliveScheduled());
    EXPECT_NE(driver.findByMember("m_pEnterGameBtn"), nullptr) << "still on the login page";
    EXPECT_EQ(sentCount(brel::ID_C2S_Select), 0);
}

INSTANTIATE_TEST_SUITE_P(
    MaintenanceAndWrongVersion, RefusedLoginTest,
    ::testing::Values(Refusal{"Maintenance", brel::RET_UNDER_MAINTENANCE, "The server is under maintenance."},
                      Refusal{"WrongVersion", brel::RET_VERSION_IS_INVALID, "Please update the game."}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The connection drops at a page's own request, once the player is in the game: the plunder page's
// first request, clicked to from the home page. The player is told, and the dialog's button logs in
// again; the player stays on the page, whose main menu leads home again.
TEST_F(LoginTroubleRoadTest, AConnectionLostAtAPagesRequestEndsInTheDialogAndItsButtonLogsInAgain) {
    ASSERT_TRUE(enter() && testsupport::awaitHomePage(driver)) << driver.lastError();
    ASSERT_TRUE(driver.step(60));
    world.server().game().setDropAfter(1);  // the next request read
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pBattleBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return brokenDialogShown(); }, "the network-broken dialog", 3000))
        << driver.lastError();
    EXPECT_EQ(world.server().game().received().back().command, uint32_t(brel::ID_C2S_GetRemainingDuration))
        << "the page's first request was the one lost";
    EXPECT_FALSE(LoginHandler::getInstance()->isLoggedIn());

    world.server().game().setDropAfter(0);
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pLeftBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] { return sentCount(brel::ID_C2S_Login) == 2 && LoginHandler::getInstance()->isLoggedIn(); },
        "the login again"))
        << driver.lastError();
    EXPECT_EQ(SceneManager::getInstance()->getCurrentSceneName(), "plunderpage");
    ASSERT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "no loading page", 3000))
        << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
    ASSERT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("lv")), "12");
}

// The game server stopped while the player plays, then started anew on the same ports: it knows
// neither the connection nor the token of the session. The dialog's button logs in again: the old
// token is refused, and the login page that comes logs the account in with a new one and goes on
// into the game, with no refusal to tell.
TEST_F(LoginTroubleRoadTest, ANewServerOnTheSamePortsLogsThePlayerInAgain) {
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(enterTheGame()) << driver.lastError();
    ASSERT_TRUE(testsupport::enterGameFromNoticePad(driver)) << driver.lastError();

    devserver::WorldSwitches samePorts;
    samePorts.gamePort = world.server().gamePort();
    samePorts.webPort = uint16_t(world.server().webPort());
    world.stop();
    ASSERT_TRUE(driver.stepUntil([&] { return brokenDialogShown(); }, "the network-broken dialog", 3000))
        << driver.lastError();

    testsupport::DevServerFixture again(samePorts);
    ASSERT_TRUE(again.start()) << again.error();
    ASSERT_TRUE(driver.step(10));  // the dialog's opening
    const std::string refusal = login::LoginLanguage::getInstance()->getText(kLoginRefusedText);
    bool refusalShown = false;
    ASSERT_TRUE(retry()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            refusalShown = refusalShown || driver.findByText(refusal) != nullptr;
            return sentCount(again.server().game(), brel::ID_C2S_Login) == 2 &&
                   LoginHandler::getInstance()->isLoggedIn();
        },
        "the login with a new token", 3000))
        << driver.lastError();
    ASSERT_TRUE(testsupport::awaitHomePage(driver)) << driver.lastError();
    EXPECT_FALSE(refusalShown) << "the refusal of the old session told to the player";
    EXPECT_FALSE(brokenDialogShown());
    EXPECT_EQ(again.server().web().hits("/web/login.php"), 1) << "a new token";
    EXPECT_EQ(LoginHandler::getInstance()->getSelectedRoleId(), 10001);
    LoginHandler::getInstance()->stopKeepAlive();
    NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
    driver.stop();
    again.stop();
}

// The first connection's first bytes are garbage: the connection closes before the login can go
// out. The session is kept, and the dialog's button logs in with it.
TEST_F(LoginTroubleRoadTest, GarbageBeforeTheLoginKeepsTheSessionForTheRetry) {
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
