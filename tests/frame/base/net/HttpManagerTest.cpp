#include "base/net/HttpManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "devserver/http_server.h"
#include "testsupport/EndlessBodyServer.h"
#include "testsupport/SettledRounds.h"

namespace {

struct Reply {
    std::string tag;
    int code;
    std::string body;
};

time_t g_fakeNow = 1000;

devserver::HttpRoute redirectTo(const std::string& url) {
    devserver::HttpRoute route;
    route.status = 302;
    route.location = url;
    return route;
}
time_t fakeClock() { return g_fakeNow; }

class HttpManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.route("/list", {200, "{\"ret\":0}"});
        server.route("/slow", {200, "{\"late\":1}", "application/json", 300});
        ASSERT_TRUE(server.start());
        net::HttpManager::setClock(&fakeClock);
        manager = new net::HttpManager();
    }

    void TearDown() override {
        manager->release();
        net::HttpManager::setClock(nullptr);
        server.stop();
    }

    void step(float delta = 1.0f / 30) {
        engine::CCDirector::sharedDirector()->getScheduler()->update(delta);
        net::HttpManager::Reply reply;
        while (manager->readReply(buffer.data(), static_cast<int>(buffer.size()), reply) > 0)
            replies.push_back(
                {std::string(reply.tag, reply.tagLength), reply.code, std::string(reply.body, reply.bodyLength)});
    }

    // Steps, each once the requests' thread has settled, until the replies are in.
    void stepUntil(size_t count) {
        testsupport::settledRoundsUntil([&] { return replies.size() >= count; }, [&] { step(); });
    }
    // Ticks the scheduler, each once the requests' thread has settled, until replies wait to be read.
    void tickUntilWaiting(int count) {
        testsupport::settledRoundsUntil(
            [&] { return manager->repliesWaiting() >= count; },
            [] { engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30); });
    }

    devserver::HttpServer server;
    net::HttpManager* manager = nullptr;
    std::vector<Reply> replies;
    std::vector<char> buffer = std::vector<char>(net::HttpManager::kRecordSize);
};

TEST_F(HttpManagerTest, RepliesCarryCodeTagAndBody) {
    URLVariables vars;
    vars["uuid"] = "u 1";
    vars["platform"] = "vesk_ios";
    EXPECT_EQ(manager->sendRequest("pull_server_list", server.url("/list").c_str(), &vars, nullptr), 1);
    EXPECT_EQ(manager->sendRequest("missing", server.url("/none").c_str(), nullptr, nullptr), 1);
    EXPECT_EQ(manager->sendRequest("dead", "http://127.0.0.1:1/x", nullptr, nullptr), 1);
    EXPECT_EQ(manager->sendRequest(nullptr, server.url("/list").c_str(), nullptr, nullptr), 0);
    stepUntil(3);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].tag, "pull_server_list");
    EXPECT_EQ(replies[0].code, 0);
    EXPECT_EQ(replies[0].body, "{\"ret\":0}");
    EXPECT_EQ(server.lastQuery("/list"), "platform=vesk_ios&uuid=u%201");
    EXPECT_EQ(replies[1].tag, "missing");
    EXPECT_EQ(replies[1].code, 404);
    EXPECT_EQ(replies[2].tag, "dead");
    EXPECT_EQ(replies[2].code, -1);
    EXPECT_FALSE(replies[2].body.empty());
    EXPECT_EQ(manager->repliesWaiting(), 0);
}

TEST_F(HttpManagerTest, ATimedOutRequestGetsExactlyOneReply) {
    net::HttpManager::setConnectTimeout(7);
    net::HttpManager::setReadTimeout(10);
    ASSERT_EQ(manager->sendRequest("slow", server.url("/slow").c_str(), nullptr, nullptr), 1);
    g_fakeNow += 18;
    // The check runs every 5 s of scheduler time.
    step(5.0f);
    step(5.0f);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].tag, "slow");
    EXPECT_EQ(replies[0].code, -1);
    EXPECT_EQ(replies[0].body, "Request timeout!");

    // The client answers in order, so once this reply is in the late one has come and gone.
    ASSERT_EQ(manager->sendRequest("after", server.url("/list").c_str(), nullptr, nullptr), 1);
    stepUntil(2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].tag, "after");
    EXPECT_EQ(replies[1].code, 0);
    EXPECT_EQ(server.hits("/slow"), 1);
}

// A client that stops drops what it asked for: the reply already in and the one still on its way
// never reach whoever reads next.
TEST_F(HttpManagerTest, DroppedRepliesAndRequestsInFlightNeverComeIn) {
    ASSERT_EQ(manager->sendRequest("arrived", server.url("/list").c_str(), nullptr, nullptr), 1);
    tickUntilWaiting(1);
    ASSERT_EQ(manager->repliesWaiting(), 1);
    ASSERT_EQ(manager->sendRequest("on_its_way", server.url("/slow").c_str(), nullptr, nullptr), 1);

    manager->dropReplies();
    EXPECT_EQ(manager->repliesWaiting(), 0);
    EXPECT_EQ(manager->nextReplyLength(), 0);
    // The client answers in order, so once this reply is in the slow one has come and gone.
    ASSERT_EQ(manager->sendRequest("after", server.url("/list").c_str(), nullptr, nullptr), 1);
    stepUntil(1);
    step();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].tag, "after");
    EXPECT_EQ(server.hits("/slow"), 1);
}

TEST_F(HttpManagerTest, AReplyTooLongForARecordIsAnErrorReply) {
    const std::string tag = "big";
    const size_t largest = net::HttpManager::kRecordSize - tag.size() - 10;
    server.route("/fits", {200, std::string(largest, 'a')});
    server.route("/over", {200, std::string(largest + 1, 'b')});
    manager->sendRequest(tag.c_str(), server.url("/fits").c_str(), nullptr, nullptr);
    manager->sendRequest(tag.c_str(), server.url("/over").c_str(), nullptr, nullptr);
    stepUntil(2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].code, 0);
    EXPECT_EQ(replies[0].body.size(), largest);
    EXPECT_EQ(replies[1].code, net::HttpManager::kTooLargeCode);
    EXPECT_EQ(replies[1].body, "Response too large!");
}

// A body that never ends is not read to the server's safety net: the transfer stops once it
// passes what a record holds, however the body is framed.
TEST_F(HttpManagerTest, ABodyThatNeverEndsIsStoppedAtTheRecordSize) {
    const struct {
        const char* name;
        const char* head;
        bool chunked;
    } cases[] = {
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", true},
        {"unsized", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", false},
        {"a huge length", "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replies.clear();
        EndlessBodyServer endless(c.head, c.chunked);
        ASSERT_EQ(manager->sendRequest("endless", endless.url().c_str(), nullptr, nullptr), 1);
        stepUntil(1);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].code, net::HttpManager::kTooLargeCode);
        EXPECT_EQ(replies[0].body, "Response too large!");
        EXPECT_FALSE(endless.reachedCap()) << "the whole body was read";
    }
}

TEST_F(HttpManagerTest, RepliesThatOutgrowTheRingWaitInsteadOfBeingLost) {
    const std::string body(40000, 'x');
    server.route("/chunk", {200, body});
    const int count = 5;
    for (int i = 0; i < count; ++i)
        manager->sendRequest(("r" + std::to_string(i)).c_str(), server.url("/chunk").c_str(), nullptr, nullptr);
    // Let every answer arrive before anything is read, so the ring overflows.
    tickUntilWaiting(count);
    step();
    ASSERT_EQ(replies.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(replies[i].tag, "r" + std::to_string(i));
        EXPECT_EQ(replies[i].body, body);
    }
}

TEST_F(HttpManagerTest, ParameterValuesNeverReachTheLog) {
    URLVariables vars;
    vars["uuid"] = "player-uuid-17";
    vars["password"] = "hunter2secret";
    vars["token"] = "tok-abc-987";
    testing::internal::CaptureStderr();
    manager->sendRequest("login_game", (server.url("/list") + "?token=tok-abc-987").c_str(), &vars, nullptr);
    stepUntil(1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("login_game"), std::string::npos);
    for (const char* secret : {"hunter2secret", "tok-abc-987", "player-uuid-17"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// A server list of ten thousand servers is far longer than the ring; it comes in whole, in its turn.
TEST_F(HttpManagerTest, AServerListLongerThanTheRingComesInWholeAndInOrder) {
    std::string list = "[";
    for (int i = 1; i <= 10000; ++i)
        list += (i > 1 ? "," : "") + std::string("{\"index\":") + std::to_string(i) +
                ",\"name\":\"Server of the demo realm\",\"ip\":\"127.0.0.1\",\"port\":9000,\"state\":1}";
    list += "]";
    ASSERT_GT(list.size(), 500000u);
    server.route("/long", {200, list});
    manager->sendRequest("pull_server_list", server.url("/long").c_str(), nullptr, nullptr);
    manager->sendRequest("after", server.url("/list").c_str(), nullptr, nullptr);
    stepUntil(2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].tag, "pull_server_list");
    EXPECT_EQ(replies[0].code, 0);
    EXPECT_EQ(replies[0].body, list);
    EXPECT_EQ(replies[1].tag, "after");
}

// The login request carries the password in its address: a redirect to another server must not
// take it there. A redirect on the same server is followed.
TEST_F(HttpManagerTest, RedirectsAreFollowedOnlyOnTheSameServer) {
    devserver::HttpServer elsewhere;
    elsewhere.route("/login.php", {200, "{\"ret\":0,\"token\":\"stolen\"}"});
    ASSERT_TRUE(elsewhere.start());
    server.route("/same/login.php", redirectTo(server.url("/list")));
    server.route("/away/login.php", redirectTo(elsewhere.url("/login.php")));
    URLVariables vars;
    vars["password"] = "hunter2secret";
    manager->sendRequest("same", server.url("/same/login.php").c_str(), &vars, nullptr);
    manager->sendRequest("away", server.url("/away/login.php").c_str(), &vars, nullptr);
    stepUntil(2);
    elsewhere.stop();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].code, 0);
    EXPECT_EQ(replies[0].body, "{\"ret\":0}");
    EXPECT_EQ(replies[1].tag, "away");
    EXPECT_EQ(replies[1].code, 302);
    EXPECT_EQ(elsewhere.hits("/login.php"), 0) << "the password reached another server";
}

}  // namespace
