#include "TulmSdk.h"
#include "TulmTestSupport.h"

namespace {

using tulmtest::Outcome;
using tulmtest::SdkTest;

class ReportsTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        ASSERT_TRUE(initSdk().success);
        TulmSdkImp::sharedInstance()->setClock([this] { return m_now; });
    }
    template <class Send>
    Outcome run(Send send) {
        Outcome outcome;
        send(outcome);
        runUntil([&] { return outcome.done(); });
        return outcome;
    }
    long m_now = 1700000000;
};

TEST_F(ReportsTest, LogoutReportsTheSecondsSinceTheLoginReport) {
    ASSERT_TRUE(run([](Outcome& o) { TulmSdk::login("3", "u7", o.onSuccess(), o.onFailed()); }).success);
    m_now += 95;
    const Outcome out = run([](Outcome& o) { TulmSdk::logout("3", "u7", o.onSuccess(), o.onFailed()); });
    ASSERT_TRUE(out.success);
    EXPECT_EQ(**out.success, "1");
    const auto login = lastReceived("data/login");
    EXPECT_EQ(login.at("timestamp"), "1700000000");
    const auto logout = lastReceived("data/logout");
    EXPECT_EQ(logout.at("elapse"), "95");
    EXPECT_EQ(logout.at("timestamp"), "1700000095");
    EXPECT_EQ(logout.at("gateway"), "3");
    EXPECT_EQ(logout.at("user_id"), "u7");
    EXPECT_EQ(logout.at("imei"), TulmSdkImp::sharedInstance()->imei());
    EXPECT_EQ(logout.at("channel"), m_server.platform().app().channel);
}

TEST_F(ReportsTest, EachReportGoesToItsPathWithItsFields) {
    run([](Outcome& o) { TulmSdk::active("5", "u1", o.onSuccess(), o.onFailed()); });
    run([](Outcome& o) { TulmSdk::create("5", "u1", o.onSuccess(), o.onFailed()); });
    run([](Outcome& o) { TulmSdk::level("012", "6", "u1", o.onSuccess(), o.onFailed()); });
    run([](Outcome& o) { TulmSdk::loading(o.onSuccess(), o.onFailed()); });
    const auto active = lastReceived("data/active");
    EXPECT_EQ(active.at("gateway"), "5");
    EXPECT_EQ(active.at("app_id"), m_server.platform().app().appId);
    EXPECT_EQ(lastReceived("data/create_role").at("user_id"), "u1");
    const auto level = lastReceived("data/level");
    EXPECT_EQ(level.at("level"), "012");
    EXPECT_EQ(level.at("gateway"), "6");
    const auto loading = lastReceived("data/loading");
    EXPECT_EQ(loading.size(), 3u);
    EXPECT_EQ(loading.count("user_id"), 0u);
}

TEST_F(ReportsTest, TheErrorReportCarriesTheDeviceAndNeedsTheBundleConfiguration) {
    const Outcome sent = run([](Outcome& o) { TulmSdk::error("stack", o.onSuccess(), o.onFailed()); });
    ASSERT_TRUE(sent.success);
    const auto report = lastReceived("data/error");
    EXPECT_EQ(report.at("appId"), m_server.platform().app().appId);
    EXPECT_EQ(report.at("log"), "stack");
    EXPECT_EQ(report.at("phoneModel"), "iPhone");
    EXPECT_EQ(report.count("imei"), 0u);

    removeBundleConfiguration();
    Outcome missing;
    TulmSdk::error("stack", missing.onSuccess(), missing.onFailed());
    ASSERT_TRUE(missing.failed);  // at once, nothing sent
    EXPECT_EQ(*missing.failed, tulm::kConfigurationMissing);
    EXPECT_EQ(received("data/error"), 1u);
}

TEST_F(ReportsTest, RepliesBecomeSuccessWithOkOrTheirFailureCode) {
    devserver::HttpServer canned;
    ASSERT_TRUE(canned.start());
    TulmCommonApi::sharedInstance()->setBaseUrl(canned.url("/"));
    const struct {
        const char* body;
        std::optional<std::string> ok;
        int code;
    } cases[] = {
        {"{}", std::nullopt, 0},
        {"{\"ok\":\"yes\"}", std::string("yes"), 0},
        {"{\"error\":\"server_error\"}", std::nullopt, tulm::kReplyError},
        {"plain text", std::nullopt, tulm::kReplyNotJson},
    };
    for (const auto& c : cases) {
        devserver::HttpRoute route;
        route.body = c.body;
        canned.route("/data/active", route);
        const Outcome out = run([](Outcome& o) { TulmSdk::active("1", "u", o.onSuccess(), o.onFailed()); });
        if (c.code == 0) {
            ASSERT_TRUE(out.success) << c.body;
            EXPECT_EQ(*out.success, c.ok) << c.body;
        } else {
            ASSERT_TRUE(out.failed) << c.body;
            EXPECT_EQ(*out.failed, c.code) << c.body;
        }
    }
    canned.stop();
    const Outcome down = run([](Outcome& o) { TulmSdk::active("1", "u", o.onSuccess(), o.onFailed()); });
    ASSERT_TRUE(down.failed);
    EXPECT_EQ(*down.failed, tulm::kRequestFailed);
}

}  // namespace
