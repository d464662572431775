#include "LoginTestSupport.h"
#include "NotificationIds.h"

#include "GameHandler.h"
#include "ILoginOperatorDelegate.h"
#include "LocalSetting.h"
#include "brel.pb.h"
#include "devserver/GameServer.h"

using logintest::LoginTest;

namespace {

const uint32_t kDemoRole = 10001;

struct LoginPage : ILoginOperatorDelegate {
    int connected = 0;
    std::vector<int> failures;
    std::vector<int> roles;
    void onServerConnected() override {
        ++connected;
        LoginHandler::getInstance()->sendLogin();
    }
    void onLoginFailed(int ret) override { failures.push_back(ret); }
    void onLoginSucceeded() override {}
    void onRoleList(const std::vector<int>& ids) override { roles = ids; }
    void onSessionEnded() override {}
};

std::vector<uint32_t> commands(devserver::DemoWorldServer& server) {
    std::vector<uint32_t> ids;
    for (const devserver::Frame& frame : server.game().received()) ids.push_back(frame.command);
    return ids;
}

bool sent(devserver::DemoWorldServer& server, uint32_t command) {
    for (uint32_t id : commands(server))
        if (id == command) return true;
    return false;
}

class GameServerLoginTest : public LoginTest {
protected:
    int keepAlives() {
        int count = 0;
        for (uint32_t id : commands(m_server.server())) count += id == brel::ID_C2S_KeepAlive;
        return count;
    }
    explicit GameServerLoginTest(const devserver::WorldSwitches& switches = devserver::WorldSwitches())
        : LoginTest(switches) {}
    void logIn() {
        loadServerList();
        handler()->requestLoginToken(testsupport::DevServerFixture::demoUuid(),
                                     testsupport::DevServerFixture::demoPassword(), 100, true);
    }
};

TEST_F(GameServerLoginTest, TokenConnectsLogsInSelectsTheRoleAndKeepsAlive) {
    LocalSetting::setBool(LocalSetting::kHasHero, false);
    logIn();
    ASSERT_TRUE(stepUntil([] { return handler()->getSelectedRoleId() == int(kDemoRole); }));
    EXPECT_TRUE(handler()->isLoggedIn());
    EXPECT_TRUE(handler()->isKeepAliveScheduled());
    EXPECT_TRUE(LocalSetting::getBool(LocalSetting::kHasHero));
    EXPECT_EQ(GameHandler::getInstance()->getRoleId(), kDemoRole);

    const std::vector<devserver::Frame> frames = m_server.server().game().received();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, uint32_t(brel::ID_C2S_Login));
    brel::C2S_Login login;
    ASSERT_TRUE(login.ParseFromString(frames[0].body));
    EXPECT_TRUE(login.is_normal());
    EXPECT_TRUE(login.has_sp());
    EXPECT_EQ(login.sp(), "");
    EXPECT_FALSE(login.has_mac());
    EXPECT_FALSE(login.has_ip());
    EXPECT_EQ(login.version(), "1.0.0");
    EXPECT_EQ(login.server_id(), 1u);
    EXPECT_EQ(frames[1].command, uint32_t(brel::ID_C2S_Select));
    // The initial burst follows the selection.
    ASSERT_TRUE(stepUntil([this] { return sent(m_server.server(), brel::ID_C2S_Flush); }));

    // The replies of the burst come in one a frame.
    pump(100);

    // Keep-alive on the manual clock: the server answers each one, the connection holds. The
    // socket thread writes a frame a pass, so the frames get there in real time.
    for (int tick = 1; tick <= 3; ++tick) {
        step(15.5f);
        ASSERT_TRUE(stepUntil([&] { return keepAlives() >= tick; }, 0));
        ASSERT_TRUE(stepUntil([&] { return handler()->isKeepAliveAnswered(); }, 0));
    }
    EXPECT_TRUE(sent(m_server.server(), brel::ID_C2S_KeepAlive));
    EXPECT_TRUE(m_shown.networkBroken.empty());
    EXPECT_TRUE(handler()->isLoggedIn());
}

TEST_F(GameServerLoginTest, SilentServerIsDeclaredLostOnTheSecondTick) {
    logIn();
    ASSERT_TRUE(stepUntil([] { return handler()->isLoggedIn() && handler()->getSelectedRoleId() == int(kDemoRole); }));
    // From here no keep-alive reply comes in: the frames of the server go unread.
    MessageDispatcher::getInstance()->setFrameKey("not the server's key");
    step(15.5f);
    EXPECT_TRUE(m_shown.networkBroken.empty());
    step(15.5f);
    ASSERT_EQ(m_shown.networkBroken.size(), 1u);
    EXPECT_EQ(m_shown.networkBroken[0], 1u);
    EXPECT_FALSE(handler()->isLoggedIn());
    MessageDispatcher::getInstance()->setFrameKey(m_server.frameKey());
}

// A server that takes the login and never answers it is lost like a silent one: the network-broken
// dialog after a keep-alive interval, whose retry logs in again with the token kept.
class UnansweredLoginTest : public GameServerLoginTest {
protected:
    static devserver::WorldSwitches switches() {
        devserver::WorldSwitches s;
        s.silent = true;
        return s;
    }
    UnansweredLoginTest() : GameServerLoginTest(switches()) {}
};

TEST_F(UnansweredLoginTest, TheLoginIsGivenUpAfterAKeepAliveInterval) {
    logIn();
    ASSERT_TRUE(stepUntil([this] { return sent(m_server.server(), brel::ID_C2S_Login); }));
    pump(10);
    step(14.0f);
    EXPECT_TRUE(m_shown.networkBroken.empty()) << "not before a keep-alive interval";
    step(1.5f);
    ASSERT_EQ(m_shown.networkBroken.size(), 1u);
    EXPECT_EQ(m_shown.networkBroken[0], MessageDispatcher::getInstance()->currentServerId());
    EXPECT_FALSE(handler()->isLoggedIn());
    EXPECT_TRUE(handler()->hasToken()) << "the retry logs in with the token it has";
    step(16.0f);
    EXPECT_EQ(m_shown.networkBroken.size(), 1u) << "one loss, one dialog";
}

// A server that answers the login with a body that does not decode: the wait ends at once with the
// words that say so, on the login page or, from a login without it, on the next one; never the
// network-broken dialog.
class UndecodableLoginTest : public GameServerLoginTest {
protected:
    static const int kUnreadableText = 921200;
    void SetUp() override {
        GameServerLoginTest::SetUp();
        m_server.server().game().setResponder([](const devserver::Frame& request) {
            std::vector<devserver::Frame> replies;
            if (request.command == brel::ID_C2S_Login) {
                devserver::Frame reply;
                reply.command = brel::ID_S2C_Login;
                reply.body = "\xff\xff\xff\xff";
                replies.push_back(reply);
            }
            return replies;
        });
    }
    // Logs in and steps until the reply was reported; false when it was not.
    bool logInToTheUndecodableReply() {
        const unsigned before = MessageDispatcher::getInstance()->unreadableCount();
        logIn();
        return stepUntil([&] { return MessageDispatcher::getInstance()->unreadableCount() > before; });
    }
    void expectTheWaitEnded() {
        EXPECT_FALSE(handler()->isLoggedIn());
        EXPECT_FALSE(handler()->isKeepAliveScheduled());
        step(16.0f);
        EXPECT_TRUE(m_shown.networkBroken.empty()) << "the wait ended with the words, not with a loss";
    }
};

TEST_F(UndecodableLoginTest, TheLoginPageTellsItAtOnce) {
    LoginPage page;
    handler()->setLoginDelegate(&page);
    ASSERT_TRUE(logInToTheUndecodableReply());
    EXPECT_EQ(m_shown.confirms, std::vector<int>{kUnreadableText});
    EXPECT_GE(m_ui.loadingPageHidden, 1);
    expectTheWaitEnded();
    handler()->setLoginDelegate(nullptr);
}

TEST_F(UndecodableLoginTest, ALoginWithoutTheLoginPageIsToldOnTheNextOne) {
    ASSERT_TRUE(logInToTheUndecodableReply());
    EXPECT_TRUE(m_shown.confirms.empty());
    expectTheWaitEnded();
    LoginPage page;
    handler()->setLoginDelegate(&page);
    EXPECT_EQ(m_shown.confirms, std::vector<int>{kUnreadableText});
    handler()->setLoginDelegate(nullptr);
    handler()->setLoginDelegate(&page);
    EXPECT_EQ(m_shown.confirms.size(), 1u) << "told once";
    handler()->setLoginDelegate(nullptr);
}

// A server that answers the login and then every request with a valid reply of another command
// (here the keep-alive's, which keeps the connection looking alive): the role's selection is
// given up after a keep-alive interval and the player is told, instead of waiting for ever.
TEST_F(GameServerLoginTest, ASelectionAnsweredWithAnotherCommandIsGivenUpAndTold) {
    m_server.server().game().setResponder([](const devserver::Frame& request) {
        devserver::Frame reply;
        if (request.command == brel::ID_C2S_Login) {
            brel::S2C_Login login;
            login.set_ret(0);
            login.set_is_normal(true);
            login.add_role_id(kDemoRole);
            reply.command = brel::ID_S2C_Login;
            reply.body = login.SerializeAsString();
        } else {
            brel::S2C_KeepAlive alive;
            alive.set_serial(1);
            reply.command = brel::ID_S2C_KeepAlive;
            reply.body = alive.SerializeAsString();
        }
        return std::vector<devserver::Frame>{reply};
    });
    logIn();
    ASSERT_TRUE(stepUntil([this] { return sent(m_server.server(), brel::ID_C2S_Select); }));
    pump(10);
    EXPECT_TRUE(handler()->isLoggedIn());
    step(14.0f);
    EXPECT_TRUE(m_shown.networkBroken.empty()) << "not before a keep-alive interval";
    step(1.5f);
    ASSERT_EQ(m_shown.networkBroken.size(), 1u) << "the player waits for a role that never comes";
    EXPECT_EQ(handler()->getSelectedRoleId(), -1);
}

struct FailureCase {
    uint32_t loginResult;
};

class GameServerRefusalTest : public GameServerLoginTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    static devserver::WorldSwitches switches(uint32_t result) {
        devserver::WorldSwitches s;
        s.loginResult = result;
        return s;
    }
    GameServerRefusalTest() : GameServerLoginTest(switches(GetParam().loginResult)) {}
};

TEST_P(GameServerRefusalTest, RefusedLoginGoesToTheLoginPage) {
    LoginPage page;
    handler()->setLoginDelegate(&page);
    logIn();
    ASSERT_TRUE(stepUntil([&] { return !page.failures.empty(); }));
    EXPECT_EQ(page.connected, 1);
    EXPECT_EQ(page.failures, std::vector<int>{int(GetParam().loginResult)});
    EXPECT_FALSE(handler()->isLoggedIn());
    EXPECT_FALSE(handler()->isKeepAliveScheduled());
    EXPECT_GE(m_ui.loadingPageHidden, 1);
    handler()->setLoginDelegate(nullptr);
}

INSTANTIATE_TEST_SUITE_P(MaintenanceAndWrongVersion, GameServerRefusalTest,
                         ::testing::Values(FailureCase{2}, FailureCase{3}));

class GameServerDropTest : public GameServerLoginTest {
protected:
    static devserver::WorldSwitches switches() {
        devserver::WorldSwitches s;
        s.dropAfter = 3;
        return s;
    }
    GameServerDropTest() : GameServerLoginTest(switches()) {}
};

TEST_F(GameServerDropTest, ConnectionDroppedAfterLoginShowsTheNetworkBrokenDialog) {
    logIn();
    ASSERT_TRUE(stepUntil([this] { return !m_shown.networkBroken.empty(); }));
    EXPECT_EQ(m_shown.networkBroken[0], 1u);
    EXPECT_FALSE(handler()->isLoggedIn());
    EXPECT_TRUE(handler()->hasToken());  // the retry reconnects without a new token
}

class NewPlayerTest : public GameServerLoginTest {
protected:
    static devserver::WorldSwitches switches() {
        devserver::WorldSwitches s;
        s.newPlayer = true;
        return s;
    }
    NewPlayerTest() : GameServerLoginTest(switches()) {}
};

TEST_F(NewPlayerTest, RoleLessAccountCreatesItsRoleAndFramesCarryTheRoleId) {
    SenderWrapper::getInstance()->header[2] = 0;
    logIn();
    ASSERT_TRUE(stepUntil([this] { return m_shown.roleCreations == 1; }));
    EXPECT_TRUE(handler()->isLoggedIn());
    handler()->createRole("Newcomer", 1001);
    ASSERT_TRUE(stepUntil([] { return handler()->getSelectedRoleId() > 0; }));
    EXPECT_EQ(SenderWrapper::getInstance()->header[2], uint32_t(handler()->getSelectedRoleId()));
    ASSERT_NE(m_recorder.find(kRoleCreated), nullptr);
    ASSERT_TRUE(stepUntil([this] { return sent(m_server.server(), brel::ID_C2S_Flush); }));
    EXPECT_EQ(m_server.server().game().received().back().word2, SenderWrapper::getInstance()->header[2]);
    SenderWrapper::getInstance()->header[2] = 0;
}

// Connect failures, counted without a server: the first three show the network-broken dialog,
// the fourth gives up; without network only the alert shows, from the second on.
TEST_F(GameServerLoginTest, ConnectFailuresAreCappedAtThree) {
    handler()->onConnected();  // resets the count
    for (int i = 0; i < 3; ++i) handler()->onConnectFailed(1);
    EXPECT_EQ(m_shown.networkBroken.size(), 3u);
    handler()->onConnectFailed(1);
    EXPECT_EQ(m_shown.networkBroken.size(), 3u);
    EXPECT_EQ(m_ui.tips.size(), 1u);
    EXPECT_EQ(m_ui.loadingPageHidden, 1);

    handler()->onConnected();
    m_shown.networkUp = false;
    handler()->onConnectFailed(1);
    EXPECT_EQ(m_shown.networkAlerts, 0);
    handler()->onConnectFailed(1);
    handler()->onConnectFailed(1);
    EXPECT_EQ(m_shown.networkAlerts, 2);
    EXPECT_EQ(m_shown.networkBroken.size(), 3u);
}

}  // namespace
