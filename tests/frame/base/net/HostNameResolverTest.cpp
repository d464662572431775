#include "base/net/HostNameResolver.h"

#include "CCScheduler.h"
#include "Foundation/BackgroundWork.h"
#include "testsupport/SettledRounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <netdb.h>
#include <thread>
#include <vector>

namespace {

std::atomic<uint64_t> g_seconds{1000};
uint64_t testClock() { return g_seconds.load(); }

// A system lookup that waits until the test lets it go, then finds nothing.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    int released = 0;
    int entered = 0;
    std::vector<std::string> services;
};
Gate* g_gate = nullptr;

int gatedLookup(const char*, const char* service, const addrinfo*, addrinfo**) {
    std::unique_lock<std::mutex> lock(g_gate->mutex);
    g_gate->services.push_back(service ? service : "(none)");
    int ticket = g_gate->entered++;
    g_gate->changed.notify_all();
    g_gate->changed.wait(lock, [&] { return g_gate->released > ticket; });
    return EAI_NONAME;
}

struct Result {
    std::string host;
    int code;
    std::vector<std::string> addresses;
    std::string text;
};

class Receiver : public engine::CCObject {
public:
    void onResolved(const std::string& host, int code, const std::vector<std::string>& addresses,
                    const std::string& text) {
        results.push_back({host, code, addresses, text});
    }
    std::vector<Result> results;
};

class HostNameResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_gate = &gate;
        resolver = new HostNameResolver(&scheduler);
        resolver->setClock(&testClock);
    }
    void TearDown() override {
        release(100);
        waitFor([&] { return entered() == 0 || (pump(), resolverIdle()); });
        resolver->release();
        g_gate = nullptr;
    }

    // One collector tick (a new timer only starts counting on its first update).
    void pump() {
        scheduler.update(0.1f);
        if (firstTick) scheduler.update(0.1f);
        firstTick = false;
    }
    bool firstTick = true;
    bool resolverIdle() { return resolver->retainCount() == 1; }  // the scheduler holds it while collecting

    void release(int count) {
        std::lock_guard<std::mutex> lock(gate.mutex);
        gate.released += count;
        gate.changed.notify_all();
    }

    // A lookup held at the gate is work under way for good until the test lets it go: the wait
    // looks at the condition until it holds.
    bool waitFor(const std::function<bool()>& done) { return testsupport::awaitCondition(done); }

    // Ticks the collector until `count` results arrived.
    bool collect(size_t count) {
        return waitFor([&] {
            pump();
            return receiver.results.size() >= count;
        });
    }

    int entered() {
        std::lock_guard<std::mutex> lock(gate.mutex);
        return gate.entered;
    }

    Gate gate;
    engine::CCScheduler scheduler;
    HostNameResolver* resolver = nullptr;
    Receiver receiver;
};

TEST_F(HostNameResolverTest, NumericAndLocalHostsResolve) {
    resolver->resolve("127.0.0.1", &receiver, hostresolved_selector(Receiver::onResolved), 0, nullptr);
    resolver->resolve("localhost", &receiver, hostresolved_selector(Receiver::onResolved), 1, "80");
    ASSERT_TRUE(collect(2));
    EXPECT_EQ("127.0.0.1", receiver.results[0].host);
    EXPECT_EQ(0, receiver.results[0].code);
    EXPECT_EQ(std::vector<std::string>{"127.0.0.1"}, receiver.results[0].addresses);
    EXPECT_EQ(0, receiver.results[1].code);
    ASSERT_FALSE(receiver.results[1].addresses.empty());
    EXPECT_EQ("127.0.0.1", receiver.results[1].addresses[0]);
    EXPECT_TRUE(waitFor([&] { return pump(), resolverIdle(); }));  // the collector stops when idle
}

TEST_F(HostNameResolverTest, OneLookupAtATimeAndFailuresCarryTheSystemText) {
    resolver->setLookup(&gatedLookup, nullptr);
    resolver->resolve("first.example", &receiver, hostresolved_selector(Receiver::onResolved), 0, "http");
    resolver->resolve("second.example", &receiver, hostresolved_selector(Receiver::onResolved), 0, "8080");
    EXPECT_EQ(2u, resolver->retainCount());  // scheduled once
    pump();
    ASSERT_TRUE(waitFor([&] { return entered() == 1; }));
    pump();
    pump();
    EXPECT_EQ(1, entered());  // the second waits for the first
    release(1);
    ASSERT_TRUE(collect(1));
    ASSERT_TRUE(waitFor([&] { return entered() == 2; }));
    release(1);
    ASSERT_TRUE(collect(2));
    EXPECT_EQ("first.example", receiver.results[0].host);
    EXPECT_EQ(EAI_NONAME, receiver.results[0].code);
    EXPECT_EQ(gai_strerror(EAI_NONAME), receiver.results[0].text);
    EXPECT_TRUE(receiver.results[0].addresses.empty());
    EXPECT_EQ("second.example", receiver.results[1].host);
    EXPECT_EQ((std::vector<std::string>{"(none)", "8080"}), gate.services);  // letters are no port
}

TEST_F(HostNameResolverTest, SlowLookupTimesOutAndItsLateResultFollows) {
    resolver->setLookup(&gatedLookup, nullptr);
    resolver->resolve("slow.example", &receiver, hostresolved_selector(Receiver::onResolved), 0, nullptr);
    resolver->resolve("next.example", &receiver, hostresolved_selector(Receiver::onResolved), 0, nullptr);
    pump();
    ASSERT_TRUE(waitFor([&] { return entered() == 1; }));
    g_seconds += 10;
    pump();
    EXPECT_TRUE(receiver.results.empty());
    g_seconds += 1;
    pump();
    ASSERT_EQ(1u, receiver.results.size());
    EXPECT_EQ("slow.example", receiver.results[0].host);
    EXPECT_EQ(-1, receiver.results[0].code);
    EXPECT_EQ("get host address timeout!", receiver.results[0].text);
    ASSERT_TRUE(waitFor([&] { return entered() == 2; }));  // the next lookup has started
    release(1);
    ASSERT_TRUE(collect(2));
    EXPECT_EQ("slow.example", receiver.results[1].host);  // the abandoned lookup, late
    EXPECT_EQ(EAI_NONAME, receiver.results[1].code);
    release(1);
    ASSERT_TRUE(collect(3));
    EXPECT_EQ("next.example", receiver.results[2].host);
    EXPECT_EQ(EAI_NONAME, receiver.results[2].code);
}

}  // namespace

namespace {

bool lookupsUnderWay() {
    std::vector<std::string> busy;
    BackgroundWork::settled(&busy);
    return std::find(busy.begin(), busy.end(), "host name lookups") != busy.end();
}

// A driver stepping the client's frames waits for background work: a lookup under way is some, so
// that frames do not run ahead of a lookup a loaded machine is slow to answer.
TEST_F(HostNameResolverTest, ALookupUnderWayIsBackgroundWorkUntilItsAnswerIsIn) {
    resolver->setLookup(&gatedLookup, nullptr);
    EXPECT_FALSE(lookupsUnderWay());
    resolver->resolve("slow.example", &receiver, hostresolved_selector(Receiver::onResolved), 0, nullptr);
    pump();
    ASSERT_TRUE(waitFor([&] { return entered() == 1; }));
    EXPECT_TRUE(lookupsUnderWay());
    release(1);
    ASSERT_TRUE(waitFor([&] { return !lookupsUnderWay(); }));
    ASSERT_TRUE(collect(1));
    EXPECT_EQ("slow.example", receiver.results[0].host);
}

}  // namespace
