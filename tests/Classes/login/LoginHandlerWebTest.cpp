#include "LoginTestSupport.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"

#include "base/net/HttpManager.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "devserver/http_server.h"
#include "testsupport/DemoBundle.h"

using namespace engine;
using logintest::LoginTest;

namespace {

class LoginHandlerWebTest : public LoginTest {};

TEST_F(LoginHandlerWebTest, ServerListAndLoginToken) {
    loadServerList();
    EXPECT_EQ(GameConfig::getInstance()->getServerCfgData(1)->login_url, m_server.baseUrl() + "/web");

    handler()->requestLoginToken(testsupport::DevServerFixture::demoUuid(), "wrong-password", 100, false);
    ASSERT_TRUE(stepUntil([this] { return !m_shown.confirms.empty(); }));
    EXPECT_EQ(m_shown.confirms, std::vector<int>{49009});
    EXPECT_FALSE(handler()->isTokenReceived());

    handler()->requestLoginToken(testsupport::DevServerFixture::demoUuid(),
                                 testsupport::DevServerFixture::demoPassword(), 100, false);
    ASSERT_TRUE(stepUntil([] { return handler()->isTokenReceived(); }));
    EXPECT_TRUE(handler()->hasToken());
}

TEST_F(LoginHandlerWebTest, StartupNoticeAndUpToDateChecks) {
    handler()->requestStartupPage(100);
    handler()->checkUpdate(100, "com.example.cardclient", "1.0.0", "1", "");
    handler()->checkResourceUpdate(100, "com.example.cardclient", "1.0.0", "1", "1", "0");
    ASSERT_TRUE(stepUntil([this] {
        return m_recorder.find(kStartupNotice) && m_recorder.find(kVersionChecked) && !m_shown.resourceChecks.empty();
    }));
    const logintest::Posted* notice = m_recorder.find(kStartupNotice);
    EXPECT_STREQ(static_cast<CCString*>(notice->first)->getCString(), "Welcome to the demo realm");
    const logintest::Posted* version = m_recorder.find(kVersionChecked);
    ASSERT_NE(dynamic_cast<CCBool*>(version->first), nullptr);
    EXPECT_FALSE(static_cast<CCBool*>(version->first)->getValue());
    ASSERT_NE(version->second, nullptr);
    EXPECT_STREQ(static_cast<CCString*>(version->second)->getCString(), "current package is already up to date");
    EXPECT_FALSE(m_shown.resourceChecks[0].first);
}

class LoginHandlerOutdatedTest : public LoginTest {
protected:
    static devserver::WorldSwitches switches() {
        devserver::WorldSwitches s;
        s.outdatedPackage = true;
        s.resourceUpdate = true;
        return s;
    }
    LoginHandlerOutdatedTest() : LoginTest(switches()) {}
};

TEST_F(LoginHandlerOutdatedTest, NewerPackageAndResourceUpdateNameTheirUrls) {
    handler()->checkUpdate(100, "com.example.cardclient", "1.0.0", "1", "");
    handler()->checkResourceUpdate(100, "com.example.cardclient", "1.0.0", "1", "1", "0");
    ASSERT_TRUE(stepUntil([this] { return m_recorder.find(kVersionChecked) && !m_shown.resourceChecks.empty(); }));
    const logintest::Posted* version = m_recorder.find(kVersionChecked);
    EXPECT_TRUE(static_cast<CCBool*>(version->first)->getValue());
    EXPECT_NE(std::string(static_cast<CCString*>(version->second)->getCString()).find("/app_package/"),
              std::string::npos);
    EXPECT_TRUE(m_shown.resourceChecks[0].first);
    EXPECT_NE(m_shown.resourceChecks[0].second.find("version-file.xml"), std::string::npos);
}

TEST_F(LoginHandlerWebTest, WithoutNetworkEachRequestFailsByItsTag) {
    loadServerList();
    m_server.stop();
    m_shown.networkUp = false;
    handler()->requestServerList(100);
    handler()->checkUpdate(100, "com.example.cardclient", "1.0.0", "1", "");
    handler()->checkResourceUpdate(100, "com.example.cardclient", "1.0.0", "1", "1", "0");
    handler()->requestLoginToken("uuid", "password", 100, true);
    ASSERT_TRUE(stepUntil([this] {
        return m_recorder.find(kServerListFailed) && m_recorder.find(kVersionChecked) &&
               m_recorder.find(kResourceCheckAnswered) && m_shown.networkAlerts > 0;
    }));
    const logintest::Posted* version = m_recorder.find(kVersionChecked);
    ASSERT_NE(dynamic_cast<CCInteger*>(version->first), nullptr);
    EXPECT_NE(static_cast<CCInteger*>(version->first)->getValue(), 0);
    EXPECT_NE(dynamic_cast<CCInteger*>(m_recorder.find(kResourceCheckAnswered)->first), nullptr);
    EXPECT_EQ(m_shown.networkAlerts, 1);
    EXPECT_FALSE(handler()->isTokenReceived());
}

time_t g_fakeNow = 5000;
time_t fakeClock() { return g_fakeNow; }

// Web endpoints that answer as a test tells them, beside the demo world.
class HostileWebTest : public LoginTest {
protected:
    void SetUp() override {
        useDemoBundle();
        LoginTest::SetUp();
        ASSERT_TRUE(m_web.start());
        net::HttpManager::setClock(&fakeClock);
    }
    void TearDown() override {
        net::HttpManager::setClock(nullptr);
        m_web.stop();
        LoginTest::TearDown();
    }
    void serveServerList(const devserver::HttpRoute& route) {
        m_web.route("/list", route);
        LoginServices services = handler()->getServices();
        const std::string url = m_web.url("/list");
        services.serverListUrl = [url] { return url; };
        handler()->setServices(services);
    }

    devserver::HttpServer m_web;
};

struct TokenFailure {
    const char* name;
    devserver::HttpRoute route;
    bool timesOut;  // the reply takes longer than the time-out of web requests
};

class TokenFailureTest : public HostileWebTest, public ::testing::WithParamInterface<TokenFailure> {};

// However the token request fails, the loading page goes and the player reads the login failure.
TEST_P(TokenFailureTest, TheLoadingPageGoesAndThePlayerIsTold) {
    m_web.route("/login/login.php", GetParam().route);
    handler()->setLoginUrl(m_web.url("/login"));
    handler()->requestLoginToken("uuid", "password", 100, true);
    if (GetParam().timesOut) {
        g_fakeNow += 1000;  // far beyond the connect and read time-outs
        step(5.0f);
    }
    ASSERT_TRUE(stepUntil([this] { return !m_shown.confirms.empty(); })) << "nothing was shown";
    EXPECT_EQ(m_shown.confirms, std::vector<int>{49009});
    EXPECT_GE(m_ui.loadingPageHidden, 1);
    EXPECT_TRUE(m_ui.tips.empty());
    EXPECT_FALSE(handler()->isTokenReceived());
    EXPECT_EQ(m_shown.networkAlerts, 0) << "the network is up";
}

devserver::HttpRoute answer(int status, const std::string& body, int delayMs = 0) {
    devserver::HttpRoute route;
    route.status = status;
    route.body = body;
    route.delayMs = delayMs;
    return route;
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, TokenFailureTest,
    ::testing::Values(TokenFailure{"ServerError", answer(500, "{\"ret\":0,\"token\":\"t\"}"), false},
                      TokenFailure{"TimedOut", answer(200, "{\"ret\":0,\"token\":\"t\"}", 500), true},
                      TokenFailure{"TooLong", answer(200, std::string(net::HttpManager::kRecordSize, ' ')), false},
                      TokenFailure{"RetIsAnObject", answer(200, "{\"ret\":{\"a\":1},\"token\":\"t\"}"), false},
                      TokenFailure{"RetIsHuge", answer(200, "{\"ret\":1e20,\"token\":\"t\"}"), false}),
    [](const ::testing::TestParamInfo<TokenFailure>& info) { return std::string(info.param.name); });

// One level deeper than JSON is read: the parser gives up by throwing.
const std::string kNestedTooDeepText(1001, '[');
const char* const kNestedTooDeep = kNestedTooDeepText.c_str();

// Every start-up endpoint takes a reply nested too deep as it takes one that is not JSON.
TEST_F(HostileWebTest, RepliesNestedTooDeepAreRefusedAsNotJson) {
    for (const char* path : {"/notice", "/version", "/resources", "/login/login.php"})
        m_web.route(path, answer(200, kNestedTooDeepText));
    LoginServices services = handler()->getServices();
    const std::string notice = m_web.url("/notice"), version = m_web.url("/version"),
                      resources = m_web.url("/resources");
    services.startupPageUrl = [notice] { return notice; };
    services.versionCheckUrl = [version] { return version; };
    services.resourceCheckUrl = [resources] { return resources; };
    handler()->setServices(services);
    handler()->setLoginUrl(m_web.url("/login"));
    handler()->requestStartupPage(100);
    handler()->checkUpdate(100, "com.example.cardclient", "1.0.0", "1", "");
    handler()->checkResourceUpdate(100, "com.example.cardclient", "1.0.0", "1", "1", "0");
    handler()->requestLoginToken("uuid", "password", 100, true);
    // The client answers in order: once the token's reply is in, every other one has been read.
    ASSERT_TRUE(stepUntil([this] { return !m_ui.tips.empty(); }));
    const logintest::Posted* checked = m_recorder.find(kVersionChecked);
    ASSERT_NE(checked, nullptr);
    ASSERT_NE(dynamic_cast<CCBool*>(checked->first), nullptr);
    EXPECT_FALSE(static_cast<CCBool*>(checked->first)->getValue());
    EXPECT_EQ(checked->second, nullptr);
    ASSERT_EQ(m_shown.resourceChecks.size(), 1u);
    EXPECT_FALSE(m_shown.resourceChecks[0].first);
    EXPECT_EQ(m_recorder.find(kStartupNotice), nullptr);
    // The game's words, not the code's.
    const std::string unreadable = QorvLanguage::getInstance()->getText(920602);
    ASSERT_NE(unreadable, "");
    EXPECT_EQ(m_ui.tips, std::vector<std::string>{unreadable});
    EXPECT_GE(m_ui.loadingPageHidden, 1);
    EXPECT_FALSE(handler()->isTokenReceived());
}

struct UselessServerList {
    const char* name;
    const char* body;
    int requests;  // how often the list is asked for before the player is told
};

class UselessServerListTest : public HostileWebTest, public ::testing::WithParamInterface<UselessServerList> {};

// A list that cannot be read is asked for again after a growing pause, a few times; a list without
// a server is not. Either way the player is told in the end.
TEST_P(UselessServerListTest, IsAskedForAgainAFewTimesWithPausesThenTold) {
    serveServerList(answer(200, GetParam().body));
    handler()->requestServerList(LoginHandler::kDefaultPlatformId);
    const float frame = 1.0f / 30;
    int frames = 0;
    ASSERT_TRUE(stepUntil([&] { return ++frames && m_recorder.find(kServerListFailed) != nullptr; }, frame, 1200))
        << m_web.hits("/list") << " requests and no word";
    EXPECT_EQ(m_web.hits("/list"), GetParam().requests);
    if (GetParam().requests > 1) EXPECT_GE(frames * frame, 7.0f) << "pauses of 1, 2 and 4 s";
    pump(300);
    EXPECT_EQ(m_web.hits("/list"), GetParam().requests) << "no request after the player was told";
    EXPECT_EQ(m_recorder.find(kServerListLoaded), nullptr);
}

INSTANTIATE_TEST_SUITE_P(NotJsonOrEmpty, UselessServerListTest,
                         ::testing::Values(UselessServerList{"NotJson", "<html>busy</html>", 4},
                                           UselessServerList{"NestedTooDeep", kNestedTooDeep, 4},
                                           UselessServerList{"WithoutCode", "{\"data\":[]}", 4},
                                           UselessServerList{"EmptyArray", "[]", 1},
                                           UselessServerList{"EmptyData", "{\"code\":0,\"data\":[]}", 1}),
                         [](const ::testing::TestParamInfo<UselessServerList>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HostileWebTest, AListOfTenThousandServersIsStored) {
    std::string list = "[";
    for (int i = 1; i <= 10000; ++i)
        list += (i > 1 ? "," : "") + std::string("{\"index\":") + std::to_string(i) +
                ",\"name\":\"Server of the demo realm\",\"ip\":\"127.0.0.1\",\"port\":9000,\"state\":1,"
                "\"login_url\":\"http://127.0.0.1:1/web\"}";
    list += "]";
    ASSERT_GT(list.size(), 1000000u);
    serveServerList(answer(200, list));
    handler()->requestServerList(LoginHandler::kDefaultPlatformId);
    ASSERT_TRUE(stepUntil([this] { return m_recorder.find(kServerListLoaded) || m_recorder.find(kServerListFailed); }));
    EXPECT_EQ(m_recorder.find(kServerListFailed), nullptr);
    ASSERT_NE(GameConfig::getInstance()->getServerCfgDataAt(9999), nullptr);
    EXPECT_EQ(GameConfig::getInstance()->getServerCfgDataAt(9999)->id, 10000);
}

}  // namespace
