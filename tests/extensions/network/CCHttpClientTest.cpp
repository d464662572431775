#include "network/CCHttpClient.h"
#include "network/CCHttpRequest.h"
#include "network/CCHttpResponse.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "devserver/http_server.h"
#include "testsupport/SettledRounds.h"

using namespace engine;
using namespace engine::extension;

namespace {

struct Received {
    std::string tag;
    bool succeeded;
    int code;
    std::string body;
    std::string error;
    std::thread::id thread;
    int tick;
};

class Collector : public CCObject {
public:
    std::vector<Received> received;
    int tick = 0;

    void onResponse(CCNode*, void* data) {
        auto* response = static_cast<CCHttpResponse*>(data);
        const std::vector<char>& body = *response->getResponseData();
        received.push_back({response->getHttpRequest()->getTag(), response->isSucceed(), response->getResponseCode(),
                            std::string(body.begin(), body.end()), response->getErrorBuffer(),
                            std::this_thread::get_id(), tick});
    }
};

class CCHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.route("/slow", {200, "{\"n\":1}", "application/json", 150});
        server.route("/fast", {200, "{\"n\":2}"});
        server.route("/broken", {500, "oops"});
        ASSERT_TRUE(server.start());
        collector = new Collector();
    }

    void TearDown() override {
        collector->release();
        server.stop();
    }

    void send(const std::string& tag, const std::string& url) {
        auto* request = new CCHttpRequest();
        request->setRequestType(CCHttpRequest::kHttpGet);
        request->setUrl(url.c_str());
        request->setTag(tag.c_str());
        request->setResponseCallback(collector, callfuncND_selector(Collector::onResponse));
        CCHttpClient::getInstance()->send(request);
        request->release();
    }

    // Steps frames, each once the requests' thread has settled, until the replies are in.
    void stepUntil(size_t count) {
        testsupport::settledRoundsUntil([&] { return collector->received.size() >= count; },
                                        [&] {
                                            ++collector->tick;
                                            CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30);
                                        });
    }

    devserver::HttpServer server;
    Collector* collector = nullptr;
};

TEST_F(CCHttpClientTest, TwoGetsSentInOneFrameAnswerInOrderOnTheMainThread) {
    send("first", server.url("/slow"));
    send("second", server.url("/fast"));
    stepUntil(2);
    ASSERT_EQ(collector->received.size(), 2u);
    EXPECT_EQ(collector->received[0].tag, "first");
    EXPECT_EQ(collector->received[0].body, "{\"n\":1}");
    EXPECT_EQ(collector->received[1].tag, "second");
    EXPECT_EQ(collector->received[1].body, "{\"n\":2}");
    for (const Received& r : collector->received) {
        EXPECT_TRUE(r.succeeded);
        EXPECT_EQ(r.code, 200);
        EXPECT_EQ(r.thread, std::this_thread::get_id());
    }
    EXPECT_LT(collector->received[0].tick, collector->received[1].tick);
}

TEST_F(CCHttpClientTest, FailuresCarryTheirCodes) {
    struct Case {
        const char* tag;
        std::string url;
        int code;
        const char* body;
        bool hasError;
    };
    // Port 1 on the loopback has no listener: the connection is refused.
    const Case cases[] = {
        {"missing", server.url("/nothing-here"), 404, "{\"error\":\"not found\"}", false},
        {"broken", server.url("/broken"), 500, "oops", false},
        {"dead", "http://127.0.0.1:1/x", -1, "", true},
    };
    for (const Case& c : cases) send(c.tag, c.url);
    stepUntil(3);
    ASSERT_EQ(collector->received.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Received& r = collector->received[i];
        EXPECT_EQ(r.tag, cases[i].tag);
        EXPECT_FALSE(r.succeeded) << r.tag;
        EXPECT_EQ(r.code, cases[i].code) << r.tag;
        EXPECT_EQ(r.body, cases[i].body) << r.tag;
        EXPECT_EQ(!r.error.empty(), cases[i].hasError) << r.tag << ": " << r.error;
    }
}

}  // namespace
