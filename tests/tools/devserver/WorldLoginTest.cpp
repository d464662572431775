// The client's own network layer against the demo world: the server list and the login token over
// HTTP, then the login exchange and the refresh over the game connection, all through NetManager,
// MessageDispatcher and SenderWrapper.
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CommandTable.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/SettledRounds.h"
#include "GameConfig.h"
#include "GameServerDirectory.h"
#include "MessageDispatcher.h"
#include "SenderWrapper.h"
#include "RoleSenders.h"
#include "base/net/NetManager.h"
#include "brel.pb.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::DevServerFixture;

// The server messages the tests read, kept by name in arrival order.
struct GameSide {
    std::vector<std::pair<std::string, std::string>> received;

    const std::string* body(const std::string& name) const {
        for (const auto& message : received)
            if (message.first == name) return &message.second;
        return nullptr;
    }
};
GameSide* g_gameSide = nullptr;

// clang-format off
#define WORLD_TEST_MESSAGES(X) \
    X(GetRole) \
    X(GetCard) \
    X(GetSlotList) \
    X(GetItem) \
    X(GetSimpleMail) \
    X(GetMailCount) \
    X(GetArena) \
    X(GetActivity) \
    X(Flush) \
    X(GetTime) \
    X(GetNoticePad) \
    X(TaskList) \
    X(GetMonthCardConfig) \
    X(GetDailyLive) \
    X(GetResetSeptTaskPrice) \
    X(GetShopOnsale) \
    X(GetOrders) \
    X(GetRankActivity) \
    X(GetActivityFlags) \
    X(VipStatus) \
    X(GetSevendayGiftList) \
    X(GetFriendList) \
    X(GetAwardModuleList) \
    X(LoginReward) \
    X(GetBeautyList) \
    X(GGBattleInfo)
// clang-format on
#define WORLD_TEST_RECEIVER(name)                                           \
    void recv##name(const char* body, int length) {                         \
        g_gameSide->received.push_back({#name, std::string(body, length)}); \
    }
WORLD_TEST_MESSAGES(WORLD_TEST_RECEIVER)
#undef WORLD_TEST_RECEIVER

// Plays the login handler's part: login once connected, then select the first role, or create one.
struct LoginSide : IConnectionObserver {
    std::string token;
    std::string newRoleName;
    bool connected = false;
    bool disconnected = false;
    std::unique_ptr<brel::S2C_Login> login;
    std::unique_ptr<brel::S2C_Select> select;
    std::unique_ptr<brel::S2C_Create> create;

    void recvLogin(const char* body, int length) {
        login = parsed<brel::S2C_Login>(body, length);
        if (!login || login->ret() != 0) return;
        if (login->role_id_size() > 0)
            SenderWrapper::getInstance()->sendSelect(login->role_id(0));
        else
            SenderWrapper::getInstance()->sendCreate(newRoleName, 1001);
    }
    void recvCreate(const char* body, int length) {
        create = parsed<brel::S2C_Create>(body, length);
        if (create && create->ret() == 0) SenderWrapper::getInstance()->sendSelect(create->role_id());
    }
    void recvSelect(const char* body, int length) { select = parsed<brel::S2C_Select>(body, length); }
    void onConnected() override {
        connected = true;
        SenderWrapper::getInstance()->sendLogin(token, true, "", "1.0.0", nullptr);
    }
    void onConnectFailed(uint32_t) override {}
    void onDisconnected(uint32_t) override { disconnected = true; }

    template <class T>
    static std::unique_ptr<T> parsed(const char* body, int length) {
        auto message = std::make_unique<T>();
        if (!message->ParseFromArray(body, length)) message.reset();
        return message;
    }
};
LoginSide* g_loginSide = nullptr;

void recvLogin(const char* body, int length) { g_loginSide->recvLogin(body, length); }
void recvCreate(const char* body, int length) { g_loginSide->recvCreate(body, length); }
void recvSelect(const char* body, int length) { g_loginSide->recvSelect(body, length); }

// Puts the test's receivers into the dispatcher's table, in place of the login handler's and the
// game handler's.
bool registerTestReceivers(MessageDispatcher& dispatcher) {
#define WORLD_TEST_ENTRY(name) {brel::ID_S2C_##name, recv##name},
    return dispatcher.registerReceivers({WORLD_TEST_MESSAGES(WORLD_TEST_ENTRY){brel::ID_S2C_Login, recvLogin},
                                         {brel::ID_S2C_Create, recvCreate},
                                         {brel::ID_S2C_Select, recvSelect}});
#undef WORLD_TEST_ENTRY
}

// Collects the replies of the web requests by tag.
struct WebSide : IHttpMessageDelegate {
    std::map<std::string, std::string> replies;
    void onHttpMessage(const char* tag, int code, const char* body, int length) override {
        replies[tag] = code == 0 ? std::string(body, length) : "failed " + std::to_string(code);
    }
};

class WorldLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        network = new NetManager();
        network->init(MessageDispatcher::getInstance(), false);
        network->startSocketThread();
        network->addHttpMessageDelegate(&web);
        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        dispatcher->setConnection(network);
        dispatcher->setServerDirectory(GameServerDirectory::getInstance());
        g_loginSide = &loginSide;
        g_gameSide = &gameSide;
        ASSERT_TRUE(registerTestReceivers(*dispatcher));
        dispatcher->setConnectionObserver(&loginSide);
    }
    void TearDown() override {
        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        if (dispatcher->currentServerId() != 0) network->close(dispatcher->currentServerId());
        dispatcher->setConnectionObserver(nullptr);
        dispatcher->setConnection(nullptr);
        network->removeHttpMessageDelegate(&web);
        world.reset();
        network->release();
    }

    // Runs the network pump frame by frame, each once the socket and HTTP threads and the world's
    // servers have settled, until the condition holds.
    bool pumpUntil(const std::function<bool()>& condition) {
        return testsupport::settledRoundsUntil(
            condition, [] { engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30); });
    }

    std::string webRequest(const char* tag, const std::string& url, URLVariables& parameters) {
        network->sendHttpRequest(tag, url.c_str(), &parameters, nullptr);
        pumpUntil([&] { return web.replies.count(tag) > 0; });
        return web.replies[tag];
    }

    static Json::Value json(const std::string& text) {
        Json::Value value;
        Json::Reader().parse(text, value);
        return value;
    }

    // The client's road in: server list, token for the demo account, connection to the chosen server.
    void connectAsDemoPlayer(const devserver::WorldSwitches& switches = devserver::WorldSwitches()) {
        world = std::make_unique<DevServerFixture>(switches);
        ASSERT_TRUE(world->start()) << world->error();
        MessageDispatcher::getInstance()->setFrameKey(world->frameKey());
        URLVariables listParameters;
        listParameters["gameid"] = 81000000;
        const Json::Value list =
            json(webRequest("pull_server_list", world->baseUrl() + "/api/get_serverlist.php", listParameters));
        ASSERT_EQ(list["code"].asInt(), 0);
        ASSERT_TRUE(GameConfig::getInstance()->parseServerList(list["data"]));
        const ServerCfgData* chosen =
            GameConfig::getInstance()->getServerCfgData(GameConfig::getInstance()->getDefaultServerIdValue());
        ASSERT_NE(chosen, nullptr);
        URLVariables tokenParameters;
        tokenParameters["uuid"] = DevServerFixture::demoUuid();
        tokenParameters["password"] = DevServerFixture::demoPassword();
        tokenParameters["platform"] = 100;
        const Json::Value token = json(webRequest("login_game", chosen->login_url + "/login.php", tokenParameters));
        ASSERT_EQ(token["ret"].asInt(), 0);
        if (loginSide.token.empty()) loginSide.token = token["token"].asString();
        ASSERT_FALSE(loginSide.token.empty());
        ASSERT_TRUE(MessageDispatcher::getInstance()->connectToDefaultServer());
    }

    std::unique_ptr<DevServerFixture> world;
    NetManager* network = nullptr;
    WebSide web;
    LoginSide loginSide;
    GameSide gameSide;
};

TEST_F(WorldLoginTest, DemoPlayerLogsInSelectsTheRoleAndGetsItsStateFromTheWorld) {
    ASSERT_NO_FATAL_FAILURE(connectAsDemoPlayer());
    ASSERT_TRUE(pumpUntil([&] { return loginSide.select != nullptr; })) << "no S2C_Select";
    EXPECT_EQ(loginSide.login->ret(), 0u);
    ASSERT_EQ(loginSide.login->role_id_size(), 1);
    EXPECT_EQ(loginSide.select->ret(), 0u);
    EXPECT_EQ(loginSide.select->role_id(), loginSide.login->role_id(0));

    RoleSenders::sendFlush(127);
    ASSERT_TRUE(pumpUntil([&] { return gameSide.body("Flush") != nullptr; })) << "no S2C_Flush";
    std::vector<std::string> names;
    for (const auto& message : gameSide.received) names.push_back(message.first);
    EXPECT_EQ(names, (std::vector<std::string>{"GetRole", "GetCard", "GetSlotList", "GetItem", "GetSimpleMail",
                                               "GetMailCount", "GetArena", "GetActivity", "Flush"}));
    brel::S2C_Flush flush;
    ASSERT_TRUE(flush.ParseFromString(*gameSide.body("Flush")));
    EXPECT_EQ(flush.ret(), 0u);
    EXPECT_TRUE(flush.is_get_role() && flush.is_get_card() && flush.is_get_slot() && flush.is_get_item() &&
                flush.is_get_mail() && flush.is_get_arena() && flush.is_get_activity());

    brel::S2C_GetRole role;
    ASSERT_TRUE(role.ParseFromString(*gameSide.body("GetRole")));
    EXPECT_EQ(role.role().id(), loginSide.select->role_id()) << "the selected role is the one refreshed";
    EXPECT_EQ(role.role().name(), "Aldric");
    brel::S2C_GetCard cards;
    brel::S2C_GetSlotList slots;
    ASSERT_TRUE(cards.ParseFromString(*gameSide.body("GetCard")));
    ASSERT_TRUE(slots.ParseFromString(*gameSide.body("GetSlotList")));
    ASSERT_GT(slots.slot_size(), 0);
    bool slotKnightEquipped = false;
    for (const auto& knight : cards.equipped_knight()) slotKnightEquipped |= knight.id() == slots.slot(0).knight_id();
    EXPECT_TRUE(slotKnightEquipped) << "the line-up holds an equipped knight of the card list";
}

// Every request the client sends after selecting a role, and the ones the flush reply sends, is
// answered, so that nothing the client waits for stays away.
TEST_F(WorldLoginTest, EveryRequestOfTheStartUpBurstsIsAnswered) {
    ASSERT_NO_FATAL_FAILURE(connectAsDemoPlayer());
    ASSERT_TRUE(pumpUntil([&] { return loginSide.select != nullptr; }));
    const std::vector<std::pair<std::string, std::string>> requests = {
        {"C2S_GetTime", "GetTime"},
        {"C2S_GetNoticePad", "GetNoticePad"},
        {"C2S_TaskList", "TaskList"},
        {"C2S_GetMonthCardConfig", "GetMonthCardConfig"},
        {"C2S_GetDailyLive", "GetDailyLive"},
        {"C2S_GetResetSeptTaskPrice", "GetResetSeptTaskPrice"},
        {"C2S_GetShopOnsale", "GetShopOnsale"},
        {"C2S_GetOrders", "GetOrders"},
        {"C2S_GetRankActivity", "GetRankActivity"},
        {"C2S_GetActivityFlags", "GetActivityFlags"},
        {"C2S_VipStatus", "VipStatus"},
        {"C2S_GetSevendayGiftList", "GetSevendayGiftList"},
        {"C2S_GetFriendList", "GetFriendList"},
        {"C2S_GetAwardModuleList", "GetAwardModuleList"},
        {"C2S_LoginReward", "LoginReward"},
        {"C2S_GetBeautyList", "GetBeautyList"},
        {"C2S_EnterGGBattleUI", "GGBattleInfo"},
    };
    for (const auto& request : requests) {
        const uint32_t id = CommandTable::instance().idOf(request.first);
        std::unique_ptr<google::protobuf::Message> message = CommandTable::instance().find(id)->create();
        EXPECT_EQ(MessageDispatcher::getInstance()->sendMessage(16, id, 0, 1, message.get()), 1) << request.first;
    }
    pumpUntil([&] { return gameSide.received.size() >= requests.size(); });
    for (const auto& request : requests) {
        const std::string* body = gameSide.body(request.second);
        ASSERT_NE(body, nullptr) << request.first << " was not answered";
        const std::string name = "S2C_" + request.second;
        std::unique_ptr<google::protobuf::Message> reply =
            CommandTable::instance().find(CommandTable::instance().idOf(name))->create();
        EXPECT_TRUE(reply->ParseFromString(*body)) << name << " does not parse";
    }
    brel::S2C_GetTime time;
    ASSERT_TRUE(time.ParseFromString(*gameSide.body("GetTime")));
    EXPECT_GT(time.time(), 1700000000u) << "the server clock is the real time";
}

TEST_F(WorldLoginTest, NewPlayerCreatesTheRoleAndCanSelectIt) {
    devserver::WorldSwitches switches;
    switches.newPlayer = true;
    loginSide.newRoleName = "Mirelle";
    ASSERT_NO_FATAL_FAILURE(connectAsDemoPlayer(switches));
    ASSERT_TRUE(pumpUntil([&] { return loginSide.select != nullptr; }));
    EXPECT_EQ(loginSide.login->role_id_size(), 0) << "the account had no role yet";
    ASSERT_NE(loginSide.create, nullptr);
    EXPECT_EQ(loginSide.create->ret(), 0u);
    EXPECT_EQ(loginSide.create->role_name(), "Mirelle");
    EXPECT_EQ(loginSide.select->ret(), 0u);
    EXPECT_EQ(loginSide.select->role_id(), loginSide.create->role_id());

    RoleSenders::sendFlush(1);
    ASSERT_TRUE(pumpUntil([&] { return gameSide.body("GetRole") != nullptr; }));
    brel::S2C_GetRole role;
    ASSERT_TRUE(role.ParseFromString(*gameSide.body("GetRole")));
    EXPECT_EQ(role.role().name(), "Mirelle") << "the world keeps the created role";
}

// How a login fails: the world's switches, and a token the web endpoint never handed out.
struct FailedLogin {
    const char* name;
    uint32_t loginResult;
    size_t dropAfter;
    const char* token;
    int expectedRet;  // -1: no answer, the connection is dropped
};

class WorldLoginFailureTest : public WorldLoginTest, public ::testing::WithParamInterface<FailedLogin> {};

TEST_P(WorldLoginFailureTest, LoginIsAnsweredWithItsFailure) {
    const FailedLogin& failure = GetParam();
    devserver::WorldSwitches switches;
    switches.loginResult = failure.loginResult;
    switches.dropAfter = failure.dropAfter;
    loginSide.token = failure.token;
    ASSERT_NO_FATAL_FAILURE(connectAsDemoPlayer(switches));
    ASSERT_TRUE(pumpUntil([&] { return loginSide.login || loginSide.disconnected; }));
    EXPECT_TRUE(loginSide.connected);
    if (failure.expectedRet < 0) {
        EXPECT_TRUE(loginSide.disconnected);
        EXPECT_EQ(loginSide.login, nullptr);
        return;
    }
    ASSERT_NE(loginSide.login, nullptr);
    EXPECT_EQ(loginSide.login->ret(), uint32_t(failure.expectedRet));
    EXPECT_EQ(loginSide.login->role_id_size(), 0);
    EXPECT_EQ(loginSide.select, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Switches, WorldLoginFailureTest,
                         ::testing::Values(FailedLogin{"maintenance", 2, 0, "", 2},
                                           FailedLogin{"wrong_version", 3, 0, "", 3},
                                           FailedLogin{"forged_token", 0, 0, "0123456789abcdef", 1},
                                           FailedLogin{"dropped", 0, 1, "", -1}),
                         [](const ::testing::TestParamInfo<FailedLogin>& info) { return info.param.name; });

}  // namespace
