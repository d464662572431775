// A test that steps frames waits for the other threads to settle: what the server answers is then
// in the client's receive ring, whatever the machine's speed, and an answer a server holds back on
// purpose is not waited for.
#include "Foundation/BackgroundWork.h"

#include "LengthSplitter.h"
#include "Network/HTTPRequestService.h"
#include "base/net/SocketManager.h"
#include "devserver/GameServer.h"
#include "devserver/http_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using devserver::GameServer;

const char* kKey = "{0F4C2A9E-5B71-4D3A-9E6C-2B8D7F1A3C55}";
const uint32_t kId = 3;

struct Polled {
    uint32_t id = 0;
    int status = -1;
    size_t length = 0;
};

class BackgroundWorkTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.setSplitter(&splitter);
        manager.setClock([this] { return clock.load(); });
        manager.Start();
    }

    // One poll as the network pump makes it in a frame: nothing is waited for.
    Polled pollOnce() {
        Polled got;
        std::vector<char> buffer(65536);
        const int n = manager.poll(buffer.data(), buffer.size(), &got.id, &got.status);
        if (got.status == 0) got.length = size_t(n);
        return got;
    }

    bool connectTo(GameServer& server) {
        if (manager.connect(kId, "127.0.0.1", server.port()) != 1 || !BackgroundWork::waitUntilSettled()) return false;
        return pollOnce().status == net::SOCKET_STATUS_CONNECTED;
    }

    bool send(uint32_t command, const std::string& body) {
        const std::string frame = GameServer::encode({command, 0, 1, body}, kKey);
        return manager.send(kId, frame.data(), frame.size()) == 1;
    }

    std::atomic<uint64_t> clock{1000000};
    LengthSplitter splitter;
    net::SocketManager manager;
};

TEST_F(BackgroundWorkTest, EveryAnswerIsInTheClientOnceSettled) {
    GameServer server(kKey);
    server.addReply(90000, {90001, 0, 1, "pong"});
    server.addReply(90000, {90002, 0, 1, "and a second answer, longer than the first"});
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(connectTo(server));
    const size_t firstAnswer = GameServer::encode({90001, 0, 1, "pong"}, kKey).size();
    for (int round = 0; round < 20; ++round) {
        // Several frames queued at once leave the socket thread one pass each.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(send(90000, "ping"));
        ASSERT_TRUE(BackgroundWork::waitUntilSettled());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pollOnce().length, firstAnswer) << "round " << round << ", frame " << i;
            EXPECT_GT(pollOnce().length, firstAnswer) << "round " << round << ", frame " << i;
        }
        EXPECT_EQ(pollOnce().status, -1) << "nothing more";
    }
    EXPECT_EQ(server.received().size(), 60u);
}

TEST_F(BackgroundWorkTest, ASilentServerHasReadTheFrameOnceSettled) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start(GameServer::Mode::Silent));
    ASSERT_TRUE(connectTo(server));
    ASSERT_TRUE(send(90000, "anyone?"));
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body, "anyone?");
    EXPECT_EQ(pollOnce().status, -1);
}

TEST_F(BackgroundWorkTest, AConnectionTheServerEndsIsReportedOnceSettled) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(connectTo(server));
    ASSERT_TRUE(server.waitForConnected(1));
    server.closeClients();
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
    EXPECT_EQ(pollOnce().status, net::SOCKET_STATUS_CLOSED);
}

TEST_F(BackgroundWorkTest, AReconnectionDueByTheClockIsMadeOnceSettled) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(connectTo(server));
    ASSERT_EQ(manager.reconnect(kId, 2), 1);
    clock += 1999;
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
    EXPECT_EQ(server.acceptedCount(), 1u) << "not before its pause has passed on the clock";
    clock += 1;
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
    EXPECT_EQ(pollOnce().status, net::SOCKET_STATUS_CONNECTED);
    EXPECT_EQ(server.acceptedCount(), 2u);
}

TEST(BackgroundWebTest, AnAnswerComesBackUnlessTheServerHoldsIt) {
    devserver::HttpServer web;
    devserver::HttpRoute quick;
    quick.body = "{}";
    devserver::HttpRoute held = quick;
    held.delayMs = 60000;
    web.route("/quick", quick);
    web.route("/held", held);
    ASSERT_TRUE(web.start());
    HTTPRequestService& service = HTTPRequestService::shared();
    HTTPRequest request;
    request.post = false;
    request.url = web.url("/held");
    service.start(request);
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
    EXPECT_EQ(web.hits("/held"), 1) << "the held request reached its server";
    EXPECT_FALSE(service.waitForOutcome(0));

    request.url = web.url("/quick");
    service.start(request);
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
    EXPECT_TRUE(service.waitForOutcome(0)) << "the quick answer waits for the main run loop";
    web.stop();
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
}

// A worker pausing between its rounds is woken by a thread that waits for the work to settle: the
// wait ends long before the pause would, and before its own patience runs out.
TEST(BackgroundPauseTest, AWaitForTheWorkWakesAPausedWorker) {
    std::atomic<bool> paused{false}, done{false};
    const int probe = BackgroundWork::addProbe("a pausing worker", [&] { return !done.load(); });
    std::thread worker([&] {
        paused = true;
        BackgroundWork::pause(std::chrono::minutes(2));
        done = true;
    });
    while (!paused.load()) std::this_thread::yield();
    EXPECT_TRUE(BackgroundWork::waitUntilSettled(60)) << "the worker slept through the wait";
    EXPECT_TRUE(done.load());
    worker.join();
    BackgroundWork::removeProbe(probe);
}

// Work a test leaves under way for good costs one wait its patience; the waits after it still wait
// for all other work as long as it takes, however slowly the machine runs it: here a worker that is
// done only after many looks, more than a short wait has time for.
TEST(BackgroundStuckTest, WorkLeftUnderWayForGoodDoesNotCutTheNextWaitsShort) {
    const int stuck = BackgroundWork::addProbe("work under way for good", [] { return true; });
    EXPECT_FALSE(BackgroundWork::waitUntilSettled(0.05));
    std::atomic<int> looks{0};
    const int kLooksUntilDone = 4000;
    const int slow = BackgroundWork::addProbe("slow work", [&] { return ++looks < kLooksUntilDone; });
    BackgroundWork::waitUntilSettled(60);
    EXPECT_GE(looks.load(), kLooksUntilDone) << "the wait ended before the slow work was done";
    BackgroundWork::removeProbe(slow);
    BackgroundWork::removeProbe(stuck);
    EXPECT_TRUE(BackgroundWork::waitUntilSettled());
}

// Stuck work that a later wait sees come to rest is stuck no more: that wait ends settled, and the
// next time the work is under way the waits wait for it again (a wait whose first look saw it
// still under way marked it stuck once more, and the waits after it went on without it).
TEST(BackgroundStuckTest, StuckWorkSeenComingToRestIsWaitedForAgain) {
    std::atomic<bool> forGood{true};
    std::atomic<int> busyLooks{0};
    const int probe = BackgroundWork::addProbe("work that comes to rest",
                                               [&] { return forGood.load() || busyLooks.fetch_sub(1) > 0; });
    EXPECT_FALSE(BackgroundWork::waitUntilSettled(0.05));
    busyLooks = 1;  // still under way at the next look, at rest after it
    forGood = false;
    EXPECT_TRUE(BackgroundWork::waitUntilSettled(60)) << "the work came to rest and is marked stuck";
    const int kLooksUntilDone = 4000;
    busyLooks = kLooksUntilDone;
    EXPECT_TRUE(BackgroundWork::waitUntilSettled(60));
    EXPECT_LE(busyLooks.load(), 0) << "the wait went on without the work under way again";
    BackgroundWork::removeProbe(probe);
}

// An answer the server has written out is under way until the client's end holds it: a client
// whose receive buffer is full holds back in the server's kernel what it was sent, as a loaded
// machine holds back what it has not delivered yet.
TEST(BackgroundDeliveryTest, AnAnswerWrittenOutIsUnderWayUntilTheClientsEndHoldsIt) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start());
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    // The least receive buffer the kernel gives, set before the connection takes its window.
    const int least = 1;
    ASSERT_EQ(setsockopt(client, SOL_SOCKET, SO_RCVBUF, &least, sizeof least), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
    ASSERT_TRUE(server.sendFrame({kId, 0, 1, std::string(8192, 'x')}));
    // All of it left the server for the kernel, and the client's end holds only its first bytes.
    ASSERT_EQ(server.bufferedBytes(), 0u);
    EXPECT_TRUE(server.busy()) << "the answer counts as delivered";
    const size_t frameBytes = GameServer::encode({kId, 0, 1, std::string(8192, 'x')}, kKey).size();
    std::string received(frameBytes, '\0');
    for (size_t got = 0; got < frameBytes;) {
        const ssize_t n = ::recv(client, &received[got], frameBytes - got, 0);
        ASSERT_GT(n, 0);
        got += size_t(n);
    }
    EXPECT_TRUE(BackgroundWork::waitUntilSettled());
    ::close(client);
    server.stop();
}

}  // namespace
