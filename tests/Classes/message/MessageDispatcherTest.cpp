#include "MessageDispatcher.h"
#include "ReplySubscription.h"

#include "Foundation/BackgroundWork.h"
#include "base/net/IGameConnection.h"
#include "base/net/SocketManager.h"
#include "brel.pb.h"
#include "devserver/GameServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using devserver::GameServer;

const char* kKey = "{3D9A6C21-7E4B-4F85-A1C0-9B2E5D7F3A18}";
const uint32_t kServerId = 12;

// The game connection over a real socket manager, pumped like the network manager's pump.
class SocketConnection : public IGameConnection {
public:
    int init(IMessageProtocolDelegate* delegate, bool autoReconnect) override {
        m_delegate = delegate;
        m_sockets.setSplitter(delegate);
        m_sockets.setAutoReconnect(autoReconnect);
        ++inits;
        return 1;
    }
    int startSocketThread() override { return m_sockets.Start(); }
    int connect(uint32_t id, const char* host, uint16_t port) override { return m_sockets.connect(id, host, port); }
    int reconnect(uint32_t id, uint32_t interval) override { return m_sockets.reconnect(id, interval); }
    int send(uint32_t id, const char* frame, uint32_t length) override { return m_sockets.send(id, frame, length); }
    bool isConnected(uint32_t id) override { return m_sockets.isConnected(id); }

    // One pump step; false when nothing was waiting.
    bool pump() {
        uint32_t id = 0;
        int status = -1;
        int length = m_sockets.poll(m_buffer.data(), m_buffer.size(), &id, &status);
        switch (status) {
            case 0:
                m_delegate->onMessage(id, m_buffer.data(), length);
                return true;
            case net::SOCKET_STATUS_CONNECTED:
                m_delegate->onConnected(id);
                return true;
            case net::SOCKET_STATUS_CONNECT_FAILED:
                m_delegate->onConnectFailed(id);
                return true;
            case net::SOCKET_STATUS_CLOSED:
                m_delegate->onClosed(id);
                return true;
            default:
                return false;
        }
    }

    // Pumps until `done` holds, waiting for the connections and the server to bring what they have
    // on their way whenever nothing is waiting: a bound in rounds, far beyond any exchange here,
    // instead of a time.
    bool pumpUntil(const std::function<bool()>& done) {
        for (int round = 0; round < kMaxRounds; ++round) {
            if (done()) return true;
            if (!pump()) BackgroundWork::waitUntilSettled();
        }
        return done();
    }
    static constexpr int kMaxRounds = 100000;

    // The socket manager's clock, moved by the tests.
    void advanceClock(uint64_t ms) { m_milliseconds += ms; }

    int inits = 0;

private:
    IMessageProtocolDelegate* m_delegate = nullptr;
    std::atomic<uint64_t> m_milliseconds{5000000};  // outlives the socket thread
    net::SocketManager m_sockets;
    std::vector<char> m_buffer = std::vector<char>(65536);

public:
    SocketConnection() {
        m_sockets.setClock([this] { return m_milliseconds.load(); });
    }
};

class Directory : public IGameServerDirectory {
public:
    uint32_t getDefaultServerId() override { return defaultId; }
    int getServerHostPort(uint32_t id, std::string& host, uint16_t& port) override {
        auto found = servers.find(id);
        if (found == servers.end()) return 0;
        host = "127.0.0.1";
        port = found->second;
        return 1;
    }
    uint32_t defaultId = kServerId;
    std::map<uint32_t, uint16_t> servers;
};

// What reached the receivers, "id:body" per call.
std::vector<std::string> g_calls;

template <uint32_t Id>
void record(const char* body, int length) {
    g_calls.push_back(std::to_string(Id) + ":" + std::string(body, length));
}

// The connection events.
class Events : public IConnectionObserver {
public:
    void onConnected() override { events.push_back("connected"); }
    void onConnectFailed(uint32_t id) override { events.push_back("failed " + std::to_string(id)); }
    void onDisconnected(uint32_t id) override { events.push_back("closed " + std::to_string(id)); }
    void onUnreadableReply(uint32_t id, UnreadableReply cause) override {
        events.push_back("unreadable " + std::to_string(id) + " " + std::to_string(int(cause)));
    }

    std::vector<std::string> events;
};

class MessageDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatcher = new MessageDispatcher();
        dispatcher->setConnection(&connection);
        dispatcher->setServerDirectory(&directory);
        dispatcher->setConnectionObserver(&receivers);
        dispatcher->setFrameKey(kKey);
        g_calls.clear();
        for (auto [id, receiver] : kReceivers) ASSERT_TRUE(dispatcher->registerReceiver(id, receiver));
    }
    void TearDown() override { dispatcher->release(); }

    void connect() {
        ASSERT_TRUE(server.start());
        directory.servers[kServerId] = server.port();
        ASSERT_TRUE(dispatcher->connectToDefaultServer());
        ASSERT_TRUE(connection.pumpUntil([&] { return !receivers.events.empty(); }));
        ASSERT_EQ("connected", receivers.events[0]);
        ASSERT_TRUE(server.waitForClients(1));  // accepted on the server's side too
    }

    // Sends a frame from the server and pumps until a receiver has been called.
    std::string deliver(const devserver::Frame& frame) {
        size_t before = g_calls.size();
        EXPECT_TRUE(server.sendFrame(frame));
        connection.pumpUntil([&] { return g_calls.size() > before; });
        return g_calls.size() > before ? g_calls.back() : "";
    }

    GameServer server{kKey};
    SocketConnection connection;
    Directory directory;
    Events receivers;
    MessageDispatcher* dispatcher = nullptr;
    const std::pair<uint32_t, MessageReceiver> kReceivers[5] = {
        {brel::ID_S2C_Login, &record<brel::ID_S2C_Login>},
        {brel::ID_S2C_KeepAlive, &record<brel::ID_S2C_KeepAlive>},
        {brel::ID_S2C_Flush, &record<brel::ID_S2C_Flush>},
        {brel::ID_S2C_GetLootRole, &record<brel::ID_S2C_GetLootRole>},
        {brel::ID_S2C_UpdateSeptPointBattleScore, &record<brel::ID_S2C_UpdateSeptPointBattleScore>},
    };
};

std::string word(uint32_t value) {
    uint32_t big = htonl(value);
    return std::string(reinterpret_cast<const char*>(&big), 4);
}

TEST_F(MessageDispatcherTest, LoginRequestGoesOutAsAFrame) {
    connect();
    EXPECT_EQ(1, connection.inits);
    brel::C2S_Login login;
    login.set_token("token-1");
    login.set_is_normal(true);
    login.set_sp("vesk_ios");
    login.set_version("1.0.3");
    login.set_server_id(kServerId);
    ASSERT_EQ(1, dispatcher->sendMessage(16, brel::ID_C2S_Login, 0, 1, &login));
    ASSERT_TRUE(server.waitForFrames(1));
    devserver::Frame got = server.received()[0];
    EXPECT_EQ(uint32_t(brel::ID_C2S_Login), got.command);
    EXPECT_EQ(0u, got.word2);
    EXPECT_EQ(1u, got.word3);
    brel::C2S_Login decoded;
    ASSERT_TRUE(decoded.ParseFromString(got.body));
    EXPECT_EQ("token-1", decoded.token());
    EXPECT_TRUE(decoded.is_normal());
    EXPECT_EQ("vesk_ios", decoded.sp());
    EXPECT_EQ("1.0.3", decoded.version());
    EXPECT_EQ(kServerId, decoded.server_id());
    EXPECT_FALSE(decoded.has_ip());
    EXPECT_FALSE(decoded.has_mac());
}

TEST_F(MessageDispatcherTest, FrameSizesAtTheLimits) {
    connect();
    struct Case {
        size_t nameLength;
        int result;
        uint32_t frameLength;
    };
    // C2S_SearchChallengeRole serialises to 1 tag byte, the length varint and the name.
    const Case cases[] = {
        {0, 1, 32},       // 2 bytes -> 16 enciphered
        {4061, 1, 4088},  // 4,064 bytes, the largest request
        {4062, 0, 0},     // 4,065 bytes: not sent
    };
    size_t frames = 0;
    brel::C2S_TaskList empty;
    ASSERT_EQ(1, dispatcher->sendMessage(16, brel::ID_C2S_TaskList, 7, 1, &empty));
    ASSERT_TRUE(server.waitForFrames(++frames));
    EXPECT_EQ(16u, server.received().back().length);
    EXPECT_EQ(7u, server.received().back().word2);
    for (const Case& c : cases) {
        brel::C2S_SearchChallengeRole search;
        search.set_name(std::string(c.nameLength, 'n'));
        ASSERT_EQ(c.result, dispatcher->sendMessage(16, brel::ID_C2S_SearchChallengeRole, 0, 1, &search));
        if (!c.result) continue;
        ASSERT_TRUE(server.waitForFrames(++frames));
        EXPECT_EQ(c.frameLength, server.received().back().length) << c.nameLength;
        EXPECT_EQ(search.SerializeAsString(), server.received().back().body);
    }
}

TEST_F(MessageDispatcherTest, FailedSendsAreReported) {
    brel::C2S_TaskList empty;
    EXPECT_EQ(0, dispatcher->sendMessage(16, brel::ID_C2S_TaskList, 0, 1, &empty));  // not initialised
    GameServer refusing(kKey);
    ASSERT_TRUE(refusing.start(GameServer::Mode::Refuse));
    directory.servers[kServerId] = refusing.port();
    ASSERT_TRUE(dispatcher->connectToDefaultServer());
    EXPECT_EQ(0, dispatcher->sendMessage(16, brel::ID_C2S_TaskList, 0, 1, &empty));  // not connected
    ASSERT_TRUE(connection.pumpUntil([&] { return !receivers.events.empty(); }));
    EXPECT_EQ("failed 12", receivers.events[0]);
    EXPECT_EQ(0, dispatcher->sendMessage(16, brel::ID_C2S_TaskList, 0, 1, &empty));
    brel::C2S_Login incomplete;  // required fields missing: cannot serialise
    EXPECT_EQ(0, dispatcher->sendMessage(16, brel::ID_C2S_Login, 0, 1, &incomplete));
}

TEST_F(MessageDispatcherTest, ReceivedFramesReachTheirReceivers) {
    connect();
    brel::S2C_Login reply;
    reply.set_ret(1);
    reply.set_is_normal(true);
    reply.add_role_id(5001);
    const std::string body = reply.SerializeAsString();
    struct Case {
        uint32_t command;
        std::string body;
        std::string call;
    };
    const Case cases[] = {
        {brel::ID_S2C_Login, body, "90003:" + body},
        {brel::ID_S2C_KeepAlive, "", "90001:"},  // a bare 16-byte frame
        {brel::ID_S2C_Flush, "abc", "90010:abc"},
        {brel::ID_S2C_GetLootRole, "l", "90044:l"},
        {brel::ID_S2C_UpdateSeptPointBattleScore, "last", "120246:last"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call, deliver({c.command, 0, 1, c.body})) << c.command;
    brel::S2C_Login parsed;
    EXPECT_TRUE(parsed.ParseFromString(g_calls[0].substr(6)));
    EXPECT_EQ(5001u, parsed.role_id(0));
}

// A frame that reaches no receiver is dropped; one of the current server that cannot be read is
// also counted and told to the observer with its cause.
TEST_F(MessageDispatcherTest, FramesWithoutReceiverOrDamagedAreDroppedAndTheUnreadableOnesTold) {
    connect();
    const std::string good = GameServer::encode({brel::ID_S2C_Flush, 0, 1, "ok"}, kKey);
    const std::string foreignKey =
        GameServer::encode({brel::ID_S2C_Flush, 0, 1, "x"}, "{00000000-1111-2222-3333-444444444444}");
    std::string longWord = good;
    longWord.replace(0, 4, word(good.size() + 8));
    const std::string wrongKey = "unreadable 90010 " + std::to_string(int(UnreadableReply::WrongKey));
    const std::string unknownClient = "unreadable 90009 " + std::to_string(int(UnreadableReply::UnknownCommand));
    const std::string unknown999 = "unreadable 999 " + std::to_string(int(UnreadableReply::UnknownCommand));
    struct Case {
        uint32_t socketId;
        std::string frame;
        const char* what;
        std::string told;  // empty: nothing told
    };
    const Case cases[] = {
        {kServerId, GameServer::encode({brel::ID_S2C_SeptBattleEnd, 0, 1, "ignored"}, kKey), "id without receiver", ""},
        {kServerId, GameServer::encode({brel::ID_C2S_Flush, 0, 1, "x"}, kKey), "client-to-server id", unknownClient},
        {kServerId, GameServer::encode({999, 0, 1, "x"}, kKey), "id outside the enum", unknown999},
        {kServerId, foreignKey, "another key", wrongKey},
        {kServerId, longWord, "length word 8 more than the record", ""},
        {kServerId, good.substr(0, 15), "shorter than a header", ""},
        {kServerId + 1, good, "another connection", ""},
    };
    unsigned unreadable = dispatcher->unreadableCount();
    for (const Case& c : cases) {
        receivers.events.clear();
        dispatcher->onMessage(c.socketId, c.frame.data(), int(c.frame.size()));
        EXPECT_EQ(c.told.empty() ? std::vector<std::string>() : std::vector<std::string>{c.told}, receivers.events)
            << c.what;
        unreadable += !c.told.empty();
        EXPECT_EQ(unreadable, dispatcher->unreadableCount()) << c.what;
    }
    EXPECT_TRUE(g_calls.empty());
    dispatcher->onMessage(kServerId, good.data(), int(good.size()));
    ASSERT_EQ(1u, g_calls.size());
    EXPECT_EQ("90010:ok", g_calls[0]);
    EXPECT_EQ(unreadable, dispatcher->unreadableCount());
}

TEST_F(MessageDispatcherTest, SplitterAcceptsOnlyFrameLengths) {
    struct Case {
        std::string bytes;
        int result;
        uint32_t length;
    };
    const Case cases[] = {
        {word(16).substr(0, 4), 0, 0},  // fewer than 5 bytes
        {word(16) + "x", 1, 16},       {word(65536) + "x", 1, 65536}, {word(65537) + "x", -1, 0},
        {word(15) + "x", -1, 0},       {word(0) + "x", -1, 0},
    };
    for (const Case& c : cases) {
        uint32_t length = 0;
        EXPECT_EQ(c.result, dispatcher->splitFrame(1, c.bytes.data(), c.bytes.size(), &length)) << c.bytes.size();
        if (c.result == 1) {
            EXPECT_EQ(c.length, length);
        }
    }
}

TEST_F(MessageDispatcherTest, ShortLengthWordClosesTheConnection) {
    connect();
    ASSERT_TRUE(server.sendRaw(word(8) + std::string(12, '\0')));
    ASSERT_TRUE(connection.pumpUntil([&] { return receivers.events.size() > 1; }));
    EXPECT_EQ("closed 12", receivers.events[1]);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(MessageDispatcherTest, ConnectingAgainAnnouncesTheConnection) {
    EXPECT_FALSE(dispatcher->connectToServer(77));  // not in the server list
    connect();
    EXPECT_TRUE(dispatcher->connectToServer(kServerId));
    ASSERT_EQ(2u, receivers.events.size());
    EXPECT_EQ("connected", receivers.events[1]);
    dispatcher->onConnected(kServerId + 1);  // not the default server
    EXPECT_EQ(2u, receivers.events.size());
}

TEST_F(MessageDispatcherTest, ReconnectToServerMakesOneAttempt) {
    connect();
    server.closeClients();
    ASSERT_TRUE(connection.pumpUntil([&] { return receivers.events.size() == 2; }));
    EXPECT_EQ("closed 12", receivers.events[1]);
    EXPECT_EQ(1, dispatcher->reconnectToServer(kServerId, 1));
    connection.advanceClock(1000);
    ASSERT_TRUE(connection.pumpUntil([&] { return receivers.events.size() == 3; }));
    EXPECT_EQ("connected", receivers.events[2]);
    EXPECT_TRUE(server.waitForClients(2));
    EXPECT_EQ(2u, server.acceptedCount());
}

TEST_F(MessageDispatcherTest, OnlyServerMessagesOfTheSchemaTakeAReceiver) {
    struct Case {
        uint32_t id;
        MessageReceiver receiver;
        bool placed;
        const char* what;
    };
    const Case cases[] = {
        {brel::ID_S2C_Flush, &record<brel::ID_S2C_Flush>, true, "the same receiver again"},
        {brel::ID_S2C_Flush, &record<1>, false, "a second receiver"},
        {brel::ID_C2S_Flush, &record<1>, false, "a client request"},
        {999, &record<1>, false, "outside the enum"},
        {brel::ID_S2C_GetRole, nullptr, false, "no receiver"},
        {brel::ID_S2C_GetRole, &record<brel::ID_S2C_GetRole>, true, "a new id"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.placed, dispatcher->registerReceiver(c.id, c.receiver)) << c.what;
    EXPECT_EQ(&record<brel::ID_S2C_Flush>, dispatcher->receiverOf(brel::ID_S2C_Flush));
    EXPECT_EQ(&record<brel::ID_S2C_GetRole>, dispatcher->receiverOf(brel::ID_S2C_GetRole));
    EXPECT_EQ(nullptr, dispatcher->receiverOf(brel::ID_C2S_Flush));
}

// What a dialog that hears the gift code's answer saw, in g_calls beside the receivers' calls.
struct CodeDialog {
    void onCodeUsed(const brel::S2C_UseActiviteCode& reply) {
        g_calls.push_back(name + " heard " + reply.code() + " " + std::to_string(reply.ret()));
    }
    std::string name;
};

std::string codeBody(uint32_t ret, const std::string& code) {
    brel::S2C_UseActiviteCode reply;
    reply.set_ret(ret);
    reply.set_code(code);
    return reply.SerializeAsString();
}

std::string codeFrame(uint32_t ret, const std::string& code) {
    return GameServer::encode({brel::ID_S2C_UseActiviteCode, 0, 1, codeBody(ret, code)}, kKey);
}

// A reply heard by its type reaches the live subscriptions after the message's receiver, decoded;
// a stopped or gone one hears nothing, and a body that does not decode is told as unreadable.
TEST_F(MessageDispatcherTest, SubscriptionsHearTheirReplyDecodedWhileTheyListen) {
    connect();
    ASSERT_TRUE(dispatcher->registerReceiver(brel::ID_S2C_UseActiviteCode, &record<brel::ID_S2C_UseActiviteCode>));
    using Subscription = ReplySubscription<CodeDialog, brel::S2C_UseActiviteCode>;
    CodeDialog first{"first"};
    Subscription hearsNow(first, &CodeDialog::onCodeUsed, SubscriptionStart::kNow, *dispatcher);
    CodeDialog second{"second"};
    Subscription hearsOnStage(second, &CodeDialog::onCodeUsed, SubscriptionStart::kStopped, *dispatcher);
    // What the receiver and the subscriptions were told of the code's answer, in their order.
    const auto tell = [&](uint32_t ret, const std::string& code) {
        g_calls.clear();
        const std::string frame = codeFrame(ret, code);
        dispatcher->onMessage(kServerId, frame.data(), int(frame.size()));
        return g_calls;
    };
    const auto receiverCall = [](uint32_t ret, const std::string& code) {
        return std::to_string(brel::ID_S2C_UseActiviteCode) + ":" + codeBody(ret, code);
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ((Calls{receiverCall(0, "A"), "first heard A 0"}), tell(0, "A")) << "after the receiver";

    hearsOnStage.start();
    hearsOnStage.start();
    EXPECT_EQ((Calls{receiverCall(7, "B"), "first heard B 7", "second heard B 7"}), tell(7, "B"));
    hearsNow.stop();
    EXPECT_EQ((Calls{receiverCall(0, "C"), "second heard C 0"}), tell(0, "C"));
    {
        CodeDialog gone{"gone"};
        Subscription brief(
            gone, [](CodeDialog& dialog, const brel::S2C_UseActiviteCode&) { g_calls.push_back(dialog.name); },
            SubscriptionStart::kNow, *dispatcher);
        EXPECT_EQ((Calls{receiverCall(0, "D"), "second heard D 0", "gone"}), tell(0, "D"));
    }
    EXPECT_EQ((Calls{receiverCall(0, "E"), "second heard E 0"}), tell(0, "E")) << "one that went hears nothing";

    const unsigned unreadable = dispatcher->unreadableCount();
    receivers.events.clear();
    g_calls.clear();
    const std::string damaged = GameServer::encode({brel::ID_S2C_UseActiviteCode, 0, 1, "abc"}, kKey);
    dispatcher->onMessage(kServerId, damaged.data(), int(damaged.size()));
    EXPECT_EQ(Calls{"120082:abc"}, g_calls) << "the receiver still has it, no subscription does";
    EXPECT_EQ(unreadable + 1, dispatcher->unreadableCount());
    EXPECT_EQ(Calls{"unreadable 120082 " + std::to_string(int(UnreadableReply::UndecodableBody))}, receivers.events);
}

// A listener that ends another while it hears (a dialog closing a neighbour) leaves it untold.
TEST_F(MessageDispatcherTest, AListenerEndedWhileTheReplyIsToldIsNotToldIt) {
    connect();
    using Subscription = ReplySubscription<CodeDialog, brel::S2C_UseActiviteCode>;
    CodeDialog second{"second"};
    auto later = std::make_unique<Subscription>(second, &CodeDialog::onCodeUsed, SubscriptionStart::kNow, *dispatcher);
    CodeDialog first{"first"};
    Subscription closer(
        first,
        [&](CodeDialog& dialog, const brel::S2C_UseActiviteCode& reply) {
            dialog.onCodeUsed(reply);
            later.reset();
        },
        SubscriptionStart::kStopped, *dispatcher);
    closer.start();
    later->stop();
    later->start();  // after the closer now
    const std::string frame = codeFrame(0, "D");
    dispatcher->onMessage(kServerId, frame.data(), int(frame.size()));
    EXPECT_EQ(std::vector<std::string>{"first heard D 0"}, g_calls);

    struct Ear : ReplyListener {
        void hear(const char*, int) override {}
    } ear;
    EXPECT_FALSE(dispatcher->addReplyListener(brel::ID_C2S_UseActiviteCode, &ear));
    EXPECT_FALSE(dispatcher->addReplyListener(999, &ear));
    EXPECT_TRUE(dispatcher->addReplyListener(brel::ID_S2C_UseActiviteCode, &ear));
    dispatcher->removeReplyListener(&ear);
}

// A notice that a task was added, whose receiver asks for the task list, as a list kept up to date
// by notices does.
MessageDispatcher* g_asking = nullptr;
int g_notices = 0;

void askForTheTaskList(const char*, int) {
    ++g_notices;
    brel::C2S_TaskList request;
    EXPECT_EQ(1, g_asking->sendMessage(16, brel::ID_C2S_TaskList, 0, 1, &request));
}

// A server that answers every request with that notice, a keep-alive also with its own reply.
class RepeatedRequestTest : public MessageDispatcherTest {
protected:
    void SetUp() override {
        MessageDispatcherTest::SetUp();
        g_asking = dispatcher;
        g_notices = 0;
        ASSERT_TRUE(dispatcher->registerReceiver(brel::ID_S2C_AddTask, &askForTheTaskList));
        server.setResponder([](const devserver::Frame& request) {
            std::vector<devserver::Frame> replies{{brel::ID_S2C_AddTask, 0, 1, ""}};
            if (request.command == brel::ID_C2S_KeepAlive) replies.push_back({brel::ID_S2C_KeepAlive, 0, 1, ""});
            return replies;
        });
        connect();
    }

    // A player's request for the task list.
    int tapTaskList() {
        brel::C2S_TaskList request;
        return dispatcher->sendMessage(16, brel::ID_C2S_TaskList, 0, 1, &request);
    }

    // Sends a keep-alive and pumps until its own reply is dispatched: every request sent before it
    // has reached the server and every reply to them has been dispatched.
    void keepAlive() {
        const size_t before = g_calls.size();
        brel::C2S_KeepAlive request;
        request.set_serial(1);
        ASSERT_EQ(1, dispatcher->sendMessage(16, brel::ID_C2S_KeepAlive, 0, 1, &request));
        ASSERT_TRUE(connection.pumpUntil([&] { return g_calls.size() > before; }));
    }

    size_t taskListRequests() {
        size_t count = 0;
        for (const devserver::Frame& frame : server.received()) count += frame.command == brel::ID_C2S_TaskList;
        return count;
    }
};

TEST_F(RepeatedRequestTest, ANoticeAnsweringEveryRequestAsksOnceWhileItsRequestIsUnanswered) {
    ASSERT_EQ(1, tapTaskList());
    for (int round = 0; round < 10; ++round) keepAlive();
    // The tap and the first notice's request; the 11 later notices asked again in vain.
    EXPECT_EQ(2u, taskListRequests());
    EXPECT_GE(g_notices, 12);
}

TEST_F(RepeatedRequestTest, TapsAlwaysGoOutAndTheOwnReplyLetsTheNoticeAskAgain) {
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(1, tapTaskList());
    // The first notice's request leaves while the first keep-alive's reply is awaited, after that
    // keep-alive: the second one's reply says the server has it.
    keepAlive();
    keepAlive();
    EXPECT_EQ(4u, taskListRequests());  // three taps and the first notice's request
    ASSERT_TRUE(server.sendFrame({brel::ID_S2C_TaskList, 0, 1, ""}));
    ASSERT_TRUE(server.sendFrame({brel::ID_S2C_AddTask, 0, 1, ""}));
    keepAlive();
    keepAlive();
    EXPECT_EQ(5u, taskListRequests());  // once after the task list came, then unanswered again
}

TEST(MessageDispatcherDeathTest, ReconnectBeforeInitStops) {
    MessageDispatcher* dispatcher = new MessageDispatcher();
    EXPECT_DEATH(dispatcher->reconnectToServer(1, 1), "reconnectToServer.*MessageDispatcher");
    EXPECT_DEATH(dispatcher->reconnectToDefaultServer(), "reconnectToDefaultServer");
    dispatcher->release();
}

}  // namespace
