#include "base/net/SocketManager.h"

#include "Foundation/BackgroundWork.h"
#include "LengthSplitter.h"
#include "base/net/xtea.h"
#include "devserver/GameServer.h"
#include "testsupport/SettledRounds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

using devserver::GameServer;
using Mode = devserver::GameServer::Mode;

const char* kKey = "{0F4C2A9E-5B71-4D3A-9E6C-2B8D7F1A3C55}";

struct Polled {
    uint32_t id = 0;
    int status = -1;
    std::string frame;
};

class SocketManagerTest : public ::testing::Test {
protected:
    void SetUp() override { start(false); }

    void start(bool autoReconnect) {
        manager.setSplitter(&splitter);
        manager.setAutoReconnect(autoReconnect);
        manager.setClock([this] { return clock.load(); });
        manager.Start();
    }

    // Polls as the network pump does, each time once the socket thread and the servers have
    // settled, until something arrives.
    Polled next() {
        Polled got;
        std::vector<char> buffer(65536);
        testsupport::settledRoundsUntil([&] { return got.status != -1; },
                                        [&] {
                                            const int n =
                                                manager.poll(buffer.data(), buffer.size(), &got.id, &got.status);
                                            if (got.status == 0) got.frame.assign(buffer.data(), n);
                                        });
        return got;
    }

    void expectEvent(uint32_t id, int status) {
        Polled got = next();
        EXPECT_EQ(id, got.id);
        EXPECT_EQ(status, got.status);
    }

    // Passes the socket thread through at least one whole pass: a fresh
    // connection to a live server is announced only after one.
    void barrier(GameServer& live, uint32_t probeId) {
        ASSERT_EQ(1, manager.connect(probeId, "127.0.0.1", live.port()));
        expectEvent(probeId, net::SOCKET_STATUS_CONNECTED);
        manager.close(probeId);
    }

    std::atomic<uint64_t> clock{1000000};
    LengthSplitter splitter;
    net::SocketManager manager;
};

TEST_F(SocketManagerTest, ConnectedThenScriptedReply) {
    GameServer server(kKey);
    server.addReply(90000, {90001, 0, 1, "pong"});
    ASSERT_TRUE(server.start());
    ASSERT_EQ(1, manager.connect(7, "127.0.0.1", server.port()));
    EXPECT_EQ(0, manager.connect(7, "127.0.0.1", server.port()));
    expectEvent(7, net::SOCKET_STATUS_CONNECTED);
    EXPECT_TRUE(manager.isConnected(7));
    EXPECT_EQ("127.0.0.1", manager.getHost(7));
    EXPECT_EQ(server.port(), manager.getPort(7));

    const std::string ping = GameServer::encode({90000, 0, 1, "ping"}, kKey);
    ASSERT_EQ(1, manager.send(7, ping.data(), ping.size()));
    Polled reply = next();
    ASSERT_EQ(0, reply.status);
    EXPECT_EQ(7u, reply.id);
    EXPECT_EQ(GameServer::encode({90001, 0, 1, "pong"}, kKey).size(), reply.frame.size());
    std::vector<char> body(64);
    int n = xteaDecrypt(reply.frame.data() + 16, reply.frame.size() - 16, body.data(), body.size(), kKey);
    EXPECT_EQ("pong", std::string(body.data(), n > 0 ? n : 0));
}

TEST(SocketManagerSendTest, NeedsAConnectedSocket) {
    net::SocketManager idle;  // its thread never runs: the connection stays pending
    EXPECT_EQ(0, idle.send(1, "x", 1));
    ASSERT_EQ(1, idle.connect(1, "127.0.0.1", 9));
    EXPECT_EQ(0, idle.connect(1, "127.0.0.1", 9));
    EXPECT_EQ(0, idle.send(1, "x", 1));
    EXPECT_FALSE(idle.isConnected(1));
}

TEST_F(SocketManagerTest, ConnectionEventsInOrder) {
    struct Case {
        Mode mode;
        std::vector<int> events;
    };
    const Case cases[] = {
        {Mode::Refuse, {net::SOCKET_STATUS_CONNECT_FAILED}},
        {Mode::CloseOnAccept, {net::SOCKET_STATUS_CONNECTED, net::SOCKET_STATUS_CLOSED}},
    };
    uint32_t id = 20;
    for (const Case& c : cases) {
        GameServer server(kKey);
        ASSERT_TRUE(server.start(c.mode));
        ASSERT_EQ(1, manager.connect(++id, "127.0.0.1", server.port()));
        for (int event : c.events) expectEvent(id, event);
        EXPECT_FALSE(manager.isConnected(id));
    }
}

TEST_F(SocketManagerTest, SilentServerKeepsTheConnection) {
    GameServer silent(kKey), live(kKey);
    ASSERT_TRUE(silent.start(Mode::Silent));
    ASSERT_TRUE(live.start());
    ASSERT_EQ(1, manager.connect(1, "127.0.0.1", silent.port()));
    expectEvent(1, net::SOCKET_STATUS_CONNECTED);
    const std::string frame = GameServer::encode({90000, 0, 1, "ping"}, kKey);
    ASSERT_EQ(1, manager.send(1, frame.data(), frame.size()));
    ASSERT_TRUE(silent.waitForFrames(1));
    barrier(live, 99);
    EXPECT_TRUE(manager.isConnected(1));
}

TEST_F(SocketManagerTest, ServerClosingGivesClosedEvent) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start(Mode::Silent));
    ASSERT_EQ(1, manager.connect(3, "127.0.0.1", server.port()));
    expectEvent(3, net::SOCKET_STATUS_CONNECTED);
    ASSERT_TRUE(server.waitForClients(1));
    server.closeClients();
    expectEvent(3, net::SOCKET_STATUS_CLOSED);
    EXPECT_EQ(0, manager.send(3, "x", 1));
}

TEST_F(SocketManagerTest, OversizeLengthWordClosesTheConnection) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start(Mode::Silent));
    ASSERT_EQ(1, manager.connect(4, "127.0.0.1", server.port()));
    expectEvent(4, net::SOCKET_STATUS_CONNECTED);
    ASSERT_TRUE(server.waitForClients(1));
    ASSERT_TRUE(server.sendRaw(rawFrame(65536, 'a')));
    Polled largest = next();
    EXPECT_EQ(0, largest.status);
    EXPECT_EQ(rawFrame(65536, 'a'), largest.frame);
    std::string oversize = rawFrame(32, 'b');
    oversize[1] = 1;  // 65,568
    ASSERT_TRUE(server.sendRaw(oversize));
    expectEvent(4, net::SOCKET_STATUS_CLOSED);
}

TEST_F(SocketManagerTest, SendReportsAFullRing) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start(Mode::Silent));
    ASSERT_EQ(1, manager.connect(5, "127.0.0.1", server.port()));
    expectEvent(5, net::SOCKET_STATUS_CONNECTED);
    const std::string frame = rawFrame(4088, 'f');
    int accepted = 0;
    while (accepted < 100 && manager.send(5, frame.data(), frame.size()) == 1) ++accepted;
    EXPECT_LT(accepted, 100);
    EXPECT_GE(accepted, 7);
}

TEST_F(SocketManagerTest, ReconnectMakesOneAttempt) {
    GameServer server(kKey), live(kKey);
    ASSERT_TRUE(server.start(Mode::Silent));
    ASSERT_TRUE(live.start());
    EXPECT_EQ(0, manager.reconnect(9, 1));  // never connected

    ASSERT_EQ(1, manager.connect(9, "127.0.0.1", server.port()));
    expectEvent(9, net::SOCKET_STATUS_CONNECTED);
    ASSERT_TRUE(server.waitForClients(1));
    server.closeClients();
    expectEvent(9, net::SOCKET_STATUS_CLOSED);

    ASSERT_EQ(1, manager.reconnect(9, 1));
    EXPECT_EQ(1, manager.reconnect(9, 1));  // already scheduled
    barrier(live, 90);
    EXPECT_EQ(1u, server.acceptedCount());  // the interval has not passed
    clock += 1000;
    expectEvent(9, net::SOCKET_STATUS_CONNECTED);
    EXPECT_TRUE(server.waitForClients(2));

    // A failed attempt is given up: no further tries, however long we wait.
    manager.close(9);
    server.stop();
    GameServer refusing(kKey);
    ASSERT_TRUE(refusing.start(Mode::Refuse));
    ASSERT_EQ(1, manager.connect(9, "127.0.0.1", refusing.port()));
    expectEvent(9, net::SOCKET_STATUS_CONNECT_FAILED);
    ASSERT_EQ(1, manager.reconnect(9, 1));
    clock += 1000;
    expectEvent(9, net::SOCKET_STATUS_CONNECT_FAILED);
    clock += 10000;
    barrier(live, 91);
    barrier(live, 92);
    uint32_t id;
    int status;
    char buffer[16];
    manager.poll(buffer, sizeof buffer, &id, &status);
    EXPECT_EQ(-1, status);
}

// A connection refused while no other is open leaves nothing under way once its failure is told: a
// stepped test waits for no socket that is already gone.
TEST_F(SocketManagerTest, ARefusedConnectionAloneLeavesNothingUnderWay) {
    GameServer refusing(kKey);
    ASSERT_TRUE(refusing.start(Mode::Refuse));
    ASSERT_EQ(1, manager.connect(4, "127.0.0.1", refusing.port()));
    expectEvent(4, net::SOCKET_STATUS_CONNECT_FAILED);
    EXPECT_TRUE(BackgroundWork::waitUntilSettled());
}

TEST_F(SocketManagerTest, CloseFromTheMainThreadLeavesOthersRunning) {
    GameServer a(kKey), b(kKey);
    ASSERT_TRUE(a.start(Mode::Silent));
    ASSERT_TRUE(b.start(Mode::Silent));
    ASSERT_EQ(1, manager.connect(1, "127.0.0.1", a.port()));
    ASSERT_EQ(1, manager.connect(2, "127.0.0.1", b.port()));
    Polled first = next(), second = next();
    EXPECT_EQ(net::SOCKET_STATUS_CONNECTED, first.status);
    EXPECT_EQ(net::SOCKET_STATUS_CONNECTED, second.status);
    manager.close(1);
    EXPECT_FALSE(manager.isConnected(1));
    ASSERT_TRUE(b.waitForClients(1));
    ASSERT_TRUE(b.sendRaw(rawFrame(20, 'z')));
    Polled frame = next();
    EXPECT_EQ(2u, frame.id);
    EXPECT_EQ(rawFrame(20, 'z'), frame.frame);
}

class AutoReconnectTest : public SocketManagerTest {
protected:
    void SetUp() override { start(true); }
};

TEST_F(AutoReconnectTest, FailingConnectionIsTriedThreeMoreTimesThenGivenUp) {
    GameServer refusing(kKey), live(kKey);
    ASSERT_TRUE(refusing.start(Mode::Refuse));
    ASSERT_TRUE(live.start());
    ASSERT_EQ(1, manager.connect(6, "127.0.0.1", refusing.port()));
    expectEvent(6, net::SOCKET_STATUS_CONNECT_FAILED);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        barrier(live, 60 + attempt);
        clock += 999;
        barrier(live, 70 + attempt);  // not yet: the interval has not passed
        clock += 1;
        expectEvent(6, net::SOCKET_STATUS_CONNECT_FAILED);
    }
    clock += 5000;
    barrier(live, 80);
    barrier(live, 81);
    uint32_t id;
    int status;
    char buffer[16];
    manager.poll(buffer, sizeof buffer, &id, &status);
    EXPECT_EQ(-1, status);
    EXPECT_EQ("127.0.0.1", manager.getHost(6));  // kept in the given-up table
    EXPECT_EQ(refusing.port(), manager.getPort(6));
}

}  // namespace
