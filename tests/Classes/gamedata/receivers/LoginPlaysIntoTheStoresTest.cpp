#include "NotificationIds.h"
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "GameHandler.h"
#include "GameDataTest.h"
#include "KnightInfo.h"
#include "SlotInfo.h"
#include "base/net/NetManager.h"
#include "brel.pb.h"
#include "testsupport/SettledRounds.h"

namespace gamestate_test {
namespace {

const char kKey[] = "{8E2B4D61-0A9C-4F37-B5E1-7C3D9A2F6B04}";
const uint32_t kGameServer = 33;
const uint32_t kRoleId = 501;

struct LocalServer : IGameServerDirectory {
    uint16_t port = 0;
    uint32_t getDefaultServerId() override { return kGameServer; }
    int getServerHostPort(uint32_t id, std::string& host, uint16_t& out) override {
        if (id != kGameServer) return 0;
        host = "127.0.0.1";
        out = port;
        return 1;
    }
};

// Stands where the login handler goes: logs in once connected, selects the offered role and,
// once it is selected, loads the player's state.
struct LoginSide : IConnectionObserver {
    void onConnected() override {
        SenderWrapper::getInstance()->sendLogin("token-xyz", true, "vesk_ios", "1.0.3", nullptr);
    }
    void onConnectFailed(uint32_t) override {}
    void onDisconnected(uint32_t) override {}

    static void recvLogin(const char* body, int length) {
        brel::S2C_Login message;
        if (GameHandler::parse(body, length, message) && message.role_id_size() > 0)
            SenderWrapper::getInstance()->sendSelect(message.role_id(0));
    }
    static void recvSelect(const char* body, int length) {
        brel::S2C_Select message;
        if (!GameHandler::parse(body, length, message) || message.ret() != 0 || message.role_id() == 0) return;
        GameHandler::getInstance()->setRoleId(message.role_id());
        GameHandler::getInstance()->sendInitRequests();
    }
};

devserver::Frame reply(brel::ID id, const google::protobuf::Message& message) {
    return {uint32_t(id), 0, 1, message.SerializeAsString(), 0};
}

// The demo player's state as the server sends it after a full flush.
void scriptTheWorld(devserver::GameServer& server) {
    brel::S2C_Login login;
    login.set_ret(0);
    login.set_is_normal(true);
    login.add_role_id(kRoleId);
    server.addReply(brel::ID_C2S_Login, reply(brel::ID_S2C_Login, login));
    brel::S2C_Select select;
    select.set_ret(0);
    select.set_role_id(kRoleId);
    server.addReply(brel::ID_C2S_Select, reply(brel::ID_S2C_Select, select));

    brel::S2C_GetRole role;
    role.mutable_role()->set_id(kRoleId);
    role.mutable_role()->set_name("Demo");
    role.mutable_role()->set_level(12);
    role.mutable_role()->set_max_card_size(120);
    server.addReply(brel::ID_C2S_Flush, reply(brel::ID_S2C_GetRole, role));
    brel::S2C_GetCard cards;
    for (uint32_t id : {11u, 12u}) {
        out_base::Knight* knight = id == 11 ? cards.add_equipped_knight() : cards.add_unequipped_knight();
        knight->set_id(id);
        knight->set_level(3);
        knight->set_knight_info_id(1);
    }
    server.addReply(brel::ID_C2S_Flush, reply(brel::ID_S2C_GetCard, cards));
    brel::S2C_GetSlotList slots;
    slots.add_slot()->set_slot(1);
    slots.mutable_slot(0)->set_knight_id(11);
    server.addReply(brel::ID_C2S_Flush, reply(brel::ID_S2C_GetSlotList, slots));
    brel::S2C_GetItem items;
    items.add_item()->set_id(21);
    items.mutable_item(0)->set_stack_size(4);
    items.mutable_item(0)->set_item_info_id(70);
    server.addReply(brel::ID_C2S_Flush, reply(brel::ID_S2C_GetItem, items));
    brel::S2C_Flush flush;
    flush.set_ret(0);
    for (auto set :
         {&brel::S2C_Flush::set_is_get_role, &brel::S2C_Flush::set_is_get_card, &brel::S2C_Flush::set_is_get_slot,
          &brel::S2C_Flush::set_is_get_item, &brel::S2C_Flush::set_is_get_mail, &brel::S2C_Flush::set_is_get_arena,
          &brel::S2C_Flush::set_is_get_activity})
        (flush.*set)(true);
    server.addReply(brel::ID_C2S_Flush, reply(brel::ID_S2C_Flush, flush));
}

TEST(LoginPlaysIntoTheStoresTest, ALoginAgainstTheServerFillsTheStores) {
    devserver::GameServer server(kKey);
    scriptTheWorld(server);
    ASSERT_TRUE(server.start());

    LocalServer servers;
    servers.port = server.port();
    LoginSide login;
    RecordingObserver observer;
    NotificationManager::getInstance()->addObserver(&observer);
    auto* network = new NetManager();
    network->init(MessageDispatcher::getInstance(), false);
    network->startSocketThread();
    MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
    dispatcher->setConnection(network);
    dispatcher->setServerDirectory(&servers);
    dispatcher->setConnectionObserver(&login);
    dispatcher->setFrameKey(kKey);
    ASSERT_TRUE(dispatcher->registerReceivers(
        {{brel::ID_S2C_Login, &LoginSide::recvLogin}, {brel::ID_S2C_Select, &LoginSide::recvSelect}}));
    registerRoleReceivers(*dispatcher);
    registerCardReceivers(*dispatcher);
    registerItemReceivers(*dispatcher);
    registerLootReceivers(*dispatcher);
    ASSERT_TRUE(dispatcher->connectToDefaultServer());

    // The pump hands over one message per frame; step frames, each once the socket thread and the
    // server have settled, until the full refresh is announced.
    auto announced = [&] {
        for (const Posted& p : observer.posted)
            if (p.id == kFullRefreshDone) return true;
        return false;
    };
    ASSERT_TRUE(testsupport::settledRoundsUntil(
        announced, [] { engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30); }));
    ASSERT_TRUE(server.waitForFrames(2 + 13 + 1 + 6));

    DataManager* store = DataManager::getInstance();
    EXPECT_EQ(kRoleId, store->getRoleInfo().id);
    EXPECT_EQ(12, store->getRoleInfo().level);
    EXPECT_EQ(120, store->getRoleInfo().max_card_size);
    EXPECT_EQ(kRoleId, GameHandler::getInstance()->getRoleId());
    EXPECT_NE(nullptr, store->findEquippedKnightById(11u));
    EXPECT_NE(nullptr, store->findUnequippedKnightById(12u));
    EXPECT_EQ(4, store->getItemCountByInfoId(70));
    ASSERT_NE(nullptr, SlotInfoList::getSlotByNumber(1));
    EXPECT_EQ(store->findEquippedKnightById(11u), SlotInfoList::getSlotByNumber(1)->getKnightInfo());

    // Login and select, the burst, the count-downs the role asks for, then the second group the
    // flush asks for; every request after the role carries the role id.
    const std::vector<devserver::Frame> sent = server.received();
    const std::vector<uint32_t> expected = {brel::ID_C2S_Login,
                                            brel::ID_C2S_Select,
                                            brel::ID_C2S_GetTime,
                                            brel::ID_C2S_GetNoticePad,
                                            brel::ID_C2S_Flush,
                                            brel::ID_C2S_TaskList,
                                            brel::ID_C2S_GetMonthCardConfig,
                                            brel::ID_C2S_GetDailyLive,
                                            brel::ID_C2S_GetResetSeptTaskPrice,
                                            brel::ID_C2S_GetShopOnsale,
                                            brel::ID_C2S_GetOrders,
                                            brel::ID_C2S_GetRankActivity,
                                            brel::ID_C2S_GetActivityFlags,
                                            brel::ID_C2S_VipStatus,
                                            brel::ID_C2S_GetTurnTableInfo,
                                            brel::ID_C2S_GetRemainingDuration,
                                            brel::ID_C2S_GetSevendayGiftList,
                                            brel::ID_C2S_GetFriendList,
                                            brel::ID_C2S_GetAwardModuleList,
                                            brel::ID_C2S_LoginReward,
                                            brel::ID_C2S_GetBeautyList,
                                            brel::ID_C2S_EnterGGBattleUI};
    std::vector<uint32_t> commands;
    for (const devserver::Frame& frame : sent) commands.push_back(frame.command);
    commands.resize(std::min(commands.size(), expected.size()));
    EXPECT_EQ(expected, commands);
    EXPECT_EQ(0u, sent[0].word2);
    EXPECT_EQ(kRoleId, sent.at(16).word2);

    NotificationManager::getInstance()->removeObserver(&observer);
    dispatcher->setConnectionObserver(nullptr);
    dispatcher->setConnection(nullptr);
    server.stop();
    network->release();
    DataManager::destroyInstance();
    SlotInfoList::clear();
    SenderWrapper::getInstance()->header[2] = 0;
}

}  // namespace
}  // namespace gamestate_test
