#include "SenderWrapper.h"
#include "BeautySenders.h"
#include "CardSenders.h"
#include "ChatSenders.h"
#include "ItemSenders.h"
#include "MailSenders.h"
#include "RoleSenders.h"
#include "SeptSenders.h"
#include "SeptWarSenders.h"
#include "TaskSenders.h"
#include "TurnTableSenders.h"

#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "MessageDispatcher.h"
#include "base/net/IGameConnection.h"
#include "base/net/xtea.h"
#include "brel.pb.h"

namespace {

const char* kKey = "{51C7E2A0-9D3B-4E6F-8A15-C2B94D0E7F36}";
const uint32_t kServerId = 21;

// Keeps every frame the dispatcher hands over.
struct RecordingConnection : IGameConnection {
    std::vector<std::string> frames;
    int sendResult = 1;
    int init(IMessageProtocolDelegate*, bool) override { return 1; }
    int startSocketThread() override { return 1; }
    int connect(uint32_t, const char*, uint16_t) override { return 1; }
    int reconnect(uint32_t, uint32_t) override { return 1; }
    int send(uint32_t, const char* frame, uint32_t length) override {
        frames.emplace_back(frame, length);
        return sendResult;
    }
    bool isConnected(uint32_t) override { return true; }
};

struct OneServer : IGameServerDirectory {
    uint32_t getDefaultServerId() override { return kServerId; }
    int getServerHostPort(uint32_t, std::string& host, uint16_t& port) override {
        host = "127.0.0.1";
        port = 1;
        return 1;
    }
};

uint32_t word(const std::string& frame, int index) {
    uint32_t value;
    std::memcpy(&value, frame.data() + 4 * index, 4);
    return ntohl(value);
}

// The frame's body, deciphered and parsed as the given message.
template <class Message>
bool decode(const std::string& frame, Message& message) {
    if (frame.size() == 16) return message.ParseFromString("");
    std::vector<char> plain(frame.size());
    const int n = xteaDecrypt(frame.data() + 16, static_cast<uint32_t>(frame.size() - 16), plain.data(),
                              static_cast<uint32_t>(plain.size()), kKey);
    return n >= 0 && message.ParseFromArray(plain.data(), n);
}

class SenderWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        dispatcher->setConnection(&connection);
        dispatcher->setServerDirectory(&servers);
        dispatcher->setFrameKey(kKey);
        ASSERT_TRUE(dispatcher->connectToDefaultServer());
        connection.frames.clear();
    }

    void TearDown() override { MessageDispatcher::getInstance()->setConnection(nullptr); }

    // Sends one request and returns its frame, checking the header words.
    std::string sendOne(const std::function<int()>& send, uint32_t commandId) {
        connection.frames.clear();
        EXPECT_EQ(send(), 1);
        EXPECT_EQ(connection.frames.size(), 1u);
        if (connection.frames.size() != 1) return std::string();
        const std::string frame = connection.frames[0];
        EXPECT_EQ(word(frame, 0), frame.size());
        EXPECT_EQ(word(frame, 1), commandId);
        EXPECT_EQ(word(frame, 2), SenderWrapper::getInstance()->header[2]);
        EXPECT_EQ(word(frame, 3), 1u);
        return frame;
    }

    template <class Message>
    std::string sent(const std::function<int()>& send, uint32_t commandId) {
        Message message;
        EXPECT_TRUE(decode(sendOne(send, commandId), message));
        return message.ShortDebugString();
    }

    RecordingConnection connection;
    OneServer servers;
};

TEST_F(SenderWrapperTest, LoginCarriesTheTokenAndTheCurrentServer) {
    SenderWrapper* s = SenderWrapper::getInstance();
    brel::C2S_Login login;
    ASSERT_TRUE(decode(
        sendOne([&] { return s->sendLogin("tok-1", true, "vesk_ios", "1.0.3", nullptr); }, brel::ID_C2S_Login), login));
    EXPECT_EQ(login.token(), "tok-1");
    EXPECT_TRUE(login.is_normal());
    EXPECT_EQ(login.sp(), "vesk_ios");
    EXPECT_EQ(login.version(), "1.0.3");
    EXPECT_EQ(login.server_id(), kServerId);
    EXPECT_FALSE(login.has_mac());
    EXPECT_FALSE(login.has_ip());

    ASSERT_TRUE(decode(sendOne([&] { return s->sendLogin("t", false, "", "", ""); }, brel::ID_C2S_Login), login));
    EXPECT_TRUE(login.has_mac());
    EXPECT_EQ(login.mac(), "");
    EXPECT_TRUE(login.has_is_normal());
    EXPECT_FALSE(login.is_normal());
    EXPECT_FALSE(login.has_ip());
}

TEST_F(SenderWrapperTest, FieldsAndPresenceOfEachRequestKind) {
    SenderWrapper* s = SenderWrapper::getInstance();
    EXPECT_EQ(sent<brel::C2S_KeepAlive>([&] { return s->sendKeepAlive(); }, brel::ID_C2S_KeepAlive), "serial: 1");
    EXPECT_EQ(sent<brel::C2S_Flush>([&] { return RoleSenders::sendFlush(127); }, brel::ID_C2S_Flush),
              "is_get_role: true is_get_card: true is_get_slot: true is_get_item: true is_get_mail: true "
              "is_get_arena: true is_get_activity: true");
    EXPECT_EQ(sent<brel::C2S_Flush>([&] { return RoleSenders::sendFlush(1 | 128); }, brel::ID_C2S_Flush),
              "is_get_role: true is_get_card: false is_get_slot: false is_get_item: false is_get_mail: false "
              "is_get_arena: false is_get_activity: false");
    EXPECT_EQ(
        sent<brel::C2S_Reincarnate>([&] { return CardSenders::sendReincarnate(5, {}, 0); }, brel::ID_C2S_Reincarnate),
        "target_card_id: 5");
    EXPECT_EQ(sent<brel::C2S_Reincarnate>(
                  [&] {
                      return CardSenders::sendReincarnate(5, {7, 8}, 9);
                  },
                  brel::ID_C2S_Reincarnate),
              "target_card_id: 5 source_card_id: 7 source_card_id: 8 source_item_id: 9");
    EXPECT_EQ(sent<brel::C2S_UnEquipSeptSlot>([&] { return SeptWarSenders::sendUnEquipSeptSlot(3, 4); },
                                              brel::ID_C2S_UnEquipSeptSlot),
              "slot: 3 type: 4 flag: 0");
    EXPECT_EQ(sent<brel::C2S_GrantContribute>([&] { return SeptSenders::sendGrantContribute(1, 2, 3, 4, 5); },
                                              brel::ID_C2S_GrantContribute),
              "member: 5 fourth: 4 third: 3 vice: 2 master: 1");
    EXPECT_EQ(sent<brel::C2S_Chat_Request>([&] { return ChatSenders::sendChat_Request(2, "hi", nullptr); },
                                           brel::ID_C2S_Chat_Request),
              "type: 2 content: \"hi\"");
    EXPECT_EQ(sent<brel::C2S_Chat_Request>([&] { return ChatSenders::sendChat_Request(2, "", "bob"); },
                                           brel::ID_C2S_Chat_Request),
              "type: 2 content: \"\" reciver: \"bob\"");
    EXPECT_EQ(sent<brel::C2S_GetMail>(
                  [&] {
                      return MailSenders::sendGetMail({4, 5, 6});
                  },
                  brel::ID_C2S_GetMail),
              "id: 4 id: 5 id: 6");
    EXPECT_EQ(sent<brel::C2S_EndSynthesis>([&] { return ItemSenders::sendEndSynthesis(3, false); },
                                           brel::ID_C2S_EndSynthesis),
              "id: 3 is_rapid_finish: false");
    EXPECT_EQ(
        sent<brel::C2S_CreateSept>([&] { return SeptSenders::sendCreateSept("clan", 1); }, brel::ID_C2S_CreateSept),
        "name: \"clan\" type: GOLD");
    EXPECT_EQ(sent<brel::C2S_LevelupBeauty>([&] { return BeautySenders::sendLevelupBeauty(6, 60); },
                                            brel::ID_C2S_LevelupBeauty),
              "id: 6 itemId: 60");
    EXPECT_EQ(sent<brel::C2S_KillSeptPoint>([&] { return SeptWarSenders::sendKillSeptPoint(11, 2); },
                                            brel::ID_C2S_KillSeptPoint),
              "index: 2 sept_id: 11");
    EXPECT_EQ(sent<brel::C2S_DrawTurnTableInfo>([&] { return TurnTableSenders::sendDrawTurnTableInfo(1, 2, 3); },
                                                brel::ID_C2S_DrawTurnTableInfo),
              "type: 1 draw_type: 2 item_id: 3");

    // A request without fields is a bare header.
    EXPECT_EQ(sendOne([&] { return TaskSenders::sendTaskList(); }, brel::ID_C2S_TaskList).size(), 16u);
    EXPECT_EQ(sendOne([&] { return SeptSenders::sendGetSeptTask(); }, brel::ID_C2S_GetSeptTask).size(), 16u);
}

TEST_F(SenderWrapperTest, FramesCarryTheRoleIdOnceKnown) {
    SenderWrapper* s = SenderWrapper::getInstance();
    s->header[2] = 4242;
    const std::string frame = sendOne([&] { return s->sendSelect(4242); }, brel::ID_C2S_Select);
    EXPECT_EQ(word(frame, 2), 4242u);
    EXPECT_EQ(s->header[1], static_cast<uint32_t>(brel::ID_C2S_Select));
    s->header[2] = 0;
}

TEST_F(SenderWrapperTest, FailedSendsAreReportedAsFailures) {
    SenderWrapper* s = SenderWrapper::getInstance();
    struct Case {
        const char* name;
        std::function<int()> send;
        size_t framesHandedOver;
    };
    const Case cases[] = {
        {"connection refuses",
         [&] {
             connection.sendResult = 0;
             return RoleSenders::sendGetTime();
         },
         1},
        {"message too long", [&] { return RoleSenders::sendSubmitBug(std::string(5000, 'x')); }, 0},
        {"clan type unknown", [&] { return SeptSenders::sendCreateSept("clan", 3); }, 0},
    };
    for (const Case& c : cases) {
        connection.frames.clear();
        connection.sendResult = 1;
        EXPECT_EQ(c.send(), 0) << c.name;
        EXPECT_EQ(connection.frames.size(), c.framesHandedOver) << c.name;
    }
    EXPECT_EQ(s->header[1], static_cast<uint32_t>(brel::ID_C2S_CreateSept));
}

}  // namespace
