#include <gtest/gtest.h>

#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSUserDefaults.h"
#include "IPlatformProcessCallback.h"
#include "LocalSetting.h"
#include "LoginTestSupport.h"
#include "PlatformHandlerVantro.h"
#include "QorvLanguage.h"
#include "Security/SecKeychain.h"
#include "base/net/HttpManager.h"
#include "devserver/http_server.h"
#include "platform/ios/CCUserDefault.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/TempDirectory.h"
#include "utilities/TextHelpers.h"

#include <cstring>

namespace {

using logintest::LoginTest;

// The tips the player reads come from the game's words, not from the code.
std::string words(unsigned id) { return QorvLanguage::getInstance()->getText(id); }
const unsigned kLoginFailedText = 43091;
const unsigned kRegisterFailedText = 920605;

// What the account service's client told its callbacks, in order.
struct Outcomes : IPlatformProcessCallback {
    std::vector<std::string> heard;
    std::function<void()> onFirst;
    void onRegisterSuccess(const std::string& uuid, const std::string& email, const std::string& password) override {
        note("register ok " + email + " " + password + " " + std::to_string(uuid.size()));
    }
    void onRegisterFailed(int status, const std::string& desc) override {
        note("register failed " + std::to_string(status) + " " + desc);
    }
    void onLoginSuccess() override { note("login ok"); }
    void onLoginFailed(int status, const std::string& desc) override {
        note("login failed " + std::to_string(status) + " " + desc);
    }
    void note(const std::string& what) {
        heard.push_back(what);
        if (onFirst) {
            auto call = onFirst;
            onFirst = nullptr;
            call();
        }
    }
};

class PlatformHandlerVantroTest : public LoginTest {
protected:
    void SetUp() override {
        NSSetHomeDirectory(home.path());
        resetDefaults();
        useDemoBundle();
        LoginTest::SetUp();
        accounts()->setGameId(LoginHandler::kGameId);
        accounts()->setAppKey(m_server.world().settings()["app_key"].asString());
        accounts()->setBaseUrl(m_server.baseUrl() + "/platform");
        accounts()->addCallback(&outcomes);
    }
    void TearDown() override {
        accounts()->removeCallback(&outcomes);
        accounts()->removeCallback(&second);
        LoginTest::TearDown();
        resetDefaults();
    }
    static void resetDefaults() {
        engine::CCUserDefault::purgeSharedUserDefault();
        NSUserDefaults::resetStandardUserDefaults();
    }
    static PlatformHandlerVantro* accounts() { return PlatformHandlerVantro::getInstance(); }
    bool awaitOutcome(size_t count = 1) {
        return stepUntil([&] { return outcomes.heard.size() >= count; });
    }
    void reply(const char* tag, const std::string& body, int code = 0) {
        accounts()->onHttpMessage(tag, code, body.c_str(), int(body.size()));
    }

    TempDirectory home;
    Outcomes outcomes;
    Outcomes second;
};

TEST_F(PlatformHandlerVantroTest, SignsTheSortedUnencodedParametersWithTheKey) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> parameters;
        std::string joined;
    };
    const Case cases[] = {
        {{{"uuid", "U"}, {"email", "a b@x"}, {"game_id", "7"}}, "email=a b@x&game_id=7&uuid=U"},
        {{{"b", "2"}, {"B", "1"}, {"a", "&="}}, "B=1&a=&=&b=2"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const std::string text = c.joined + "KEY!";
        const std::string expected = md5HexDigest(text.data(), unsigned(text.size()));
        const std::string signature = PlatformHandlerVantro::sign(c.parameters, "KEY!");
        EXPECT_EQ(signature, expected) << c.joined;
        EXPECT_EQ(signature.size(), 32u);
    }
}

// The demo world checks the signature with its own copy of the key: a wrong signature fails.
TEST_F(PlatformHandlerVantroTest, RegistersThenLogsInAgainstTheAccountService) {
    accounts()->registerAccount("new@cardgame.local", "s3cret", "");
    ASSERT_TRUE(awaitOutcome());
    ASSERT_EQ(outcomes.heard[0].rfind("register ok new@cardgame.local s3cret 36", 0), 0u) << outcomes.heard[0];
    const std::string uuid = PlatformHandlerVantro::getSavedUuid();
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_EQ(uuid, m_server.world().findAccountByEmail("new@cardgame.local")->uuid);
    EXPECT_EQ(PlatformHandlerVantro::getSavedEmail(), "new@cardgame.local");
    EXPECT_EQ(PlatformHandlerVantro::getSavedPassword(), "s3cret");
    // The password is in the keychain, never in the user defaults.
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults().stringForKey("pw").has_value());
    EXPECT_EQ(SecKeychain::standard().stringFor(LocalSetting::kKeychainService, "pw"), "s3cret");

    accounts()->login(uuid, "new@cardgame.local", "s3cret");
    ASSERT_TRUE(awaitOutcome(2));
    EXPECT_EQ(outcomes.heard[1], "login ok");
    EXPECT_EQ(accounts()->getUuid(), uuid);
    EXPECT_FALSE(accounts()->getToken().empty());
    EXPECT_EQ(m_server.world().accountOfToken(accounts()->getToken())->uuid, uuid);

    accounts()->login("", "new@cardgame.local", "wrong");
    ASSERT_TRUE(awaitOutcome(3));
    EXPECT_EQ(outcomes.heard[2], "login failed 1 Wrong account or password.");

    accounts()->setAppKey("not-the-key");
    accounts()->registerAccount("other@cardgame.local", "pw", "555");
    ASSERT_TRUE(awaitOutcome(4));
    EXPECT_EQ(outcomes.heard[3], "register failed 3 bad signature");
    EXPECT_EQ(m_server.world().findAccountByEmail("other@cardgame.local"), nullptr);
}

TEST_F(PlatformHandlerVantroTest, ReadsTheStatusAndReportsMalformedReplies) {
    struct Case {
        const char* tag;
        std::string body;
        std::string heard;  // what the callbacks heard, or
        std::string tip;    // the tip shown instead
    };
    const std::string data = R"("data":{"uuid":"U1","email":"e@x","password":"p","token":"T1"})";
    const Case cases[] = {
        {"platform_login", R"({"status":"0",)" + data + "}", "login ok", ""},
        {"platform_login", R"({"status":true,"desc":"odd"})", "login failed -1 odd", ""},
        {"platform_login", R"({"status":"-1","desc":"refused",)" + data + "}", "login failed -1 refused", ""},
        {"platform_register", R"({"status":"-3","desc":"bad",)" + data + "}", "register failed -3 bad", ""},
        {"platform_login", R"({"status":"abc","desc":"zero"})", "", words(kLoginFailedText)},
        {"platform_login", "not json", "", words(kLoginFailedText)},
        {"platform_login", "[1,2]", "", words(kLoginFailedText)},
        {"platform_login", R"({"status":null})", "", words(kLoginFailedText)},
        {"platform_login", R"({"status":0,"data":"text"})", "", words(kLoginFailedText)},
        {"platform_register", R"({"status":2,"desc":"the account exists"})", "register failed 2 the account exists",
         ""},
        {"platform_register", "{", "", words(kRegisterFailedText)},
        {"platform_register", R"({"desc":"x"})", "", words(kRegisterFailedText)},
        {"platform_register", R"({"status":0})", "", words(kRegisterFailedText)},
        {"platform_register", R"({"status":0,)" + data + "}", "register ok e@x p 2", ""},
        {"pull_server_list", R"({"status":0,)" + data + "}", "", ""},
    };
    ASSERT_NE(words(kLoginFailedText), "");
    ASSERT_NE(words(kRegisterFailedText), "");
    for (const Case& c : cases) {
        outcomes.heard.clear();
        m_ui.tips.clear();
        reply(c.tag, c.body);
        EXPECT_EQ(outcomes.heard, c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard})
            << c.body;
        EXPECT_EQ(m_ui.tips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip}) << c.body;
    }
}

TEST_F(PlatformHandlerVantroTest, LoginKeepsTheLastNicknameAndFailuresKeepTheAccount) {
    reply("platform_login", R"({"status":0,"data":{"uuid":"U1","email":"e@x","password":"p","token":"T1",)"
                            R"("vantro_UNICKNAME":"Knight"}})");
    reply("platform_login", R"({"status":0,"data":{"uuid":"U2","email":"f@x","password":"q","token":"T2"}})");
    EXPECT_EQ(accounts()->getNickname(), "Knight");
    EXPECT_EQ(accounts()->getUuid(), "U2");
    reply("platform_login", R"({"status":5,"desc":"locked"})");
    reply("platform_login", R"({"status":"-1","data":{"uuid":"U3","email":"g@x","password":"r","token":"T3"}})");
    EXPECT_EQ(accounts()->getUuid(), "U2");
    EXPECT_EQ(accounts()->getToken(), "T2");
    EXPECT_EQ(PlatformHandlerVantro::getSavedEmail(), "f@x");
}

time_t g_fakeNow = 5000;
time_t fakeClock() { return g_fakeNow; }

devserver::HttpRoute answer(int status, const std::string& body, int delayMs = 0) {
    devserver::HttpRoute route;
    route.status = status;
    route.body = body;
    route.delayMs = delayMs;
    return route;
}

// However the account service cannot be asked, the login hears of it with the cause, so that its
// page takes the waiting page away and says why; with the network down the network alert says it.
TEST_F(PlatformHandlerVantroTest, AFailedRequestIsToldWithItsCause) {
    devserver::HttpServer web;
    devserver::HttpRoute elsewhere = answer(302, "");
    elsewhere.location = "http://localhost:1/platform/login";
    const std::string loggedIn = R"({"status":0,"data":{"uuid":"U1","email":"e@x","password":"p","token":"T1"}})";
    const struct {
        const char* name;
        devserver::HttpRoute route;
        bool timesOut;
        std::string heard;
    } cases[] = {
        {"unavailable", answer(503, loggedIn), false,
         "login failed 503 " + QorvLanguage::getInstance()->getTextWithNumbers(920608, 1, {503})},
        {"a redirect to another server", elsewhere, false, "login failed 302 " + words(920607)},
        {"too long", answer(200, std::string(net::HttpManager::kRecordSize, ' ')), false,
         "login failed -2 " + words(920606)},
        {"too late", answer(200, loggedIn, 500), true, "login failed -1 " + words(920609)},
    };
    for (unsigned id : {920606u, 920607u, 920608u, 920609u}) ASSERT_NE(words(id), "") << id;
    ASSERT_TRUE(web.start());
    net::HttpManager::setClock(&fakeClock);
    accounts()->setBaseUrl(web.url("/platform"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.heard.clear();
        web.route("/platform/login", c.route);
        accounts()->login("U1", "e@x", "p");
        if (c.timesOut) {
            g_fakeNow += 1000;  // far beyond the connect and read time-outs
            step(5.0f);
        }
        ASSERT_TRUE(awaitOutcome());
        EXPECT_EQ(outcomes.heard, std::vector<std::string>{c.heard});
        EXPECT_TRUE(m_ui.tips.empty());
        EXPECT_EQ(m_shown.networkAlerts, 0);
    }
    net::HttpManager::setClock(nullptr);
    web.stop();

    outcomes.heard.clear();
    m_shown.networkUp = false;
    reply("platform_login", "", -1);
    EXPECT_TRUE(outcomes.heard.empty());
    EXPECT_EQ(m_ui.tips, std::vector<std::string>{words(kLoginFailedText)});
}

TEST_F(PlatformHandlerVantroTest, CallbacksAreHeldOnceAndCalledOverACopy) {
    accounts()->addCallback(&outcomes);   // a second time: still one entry
    accounts()->removeCallback(&second);  // absent: nothing changes
    accounts()->addCallback(&second);
    // The first callback takes the second away while it is told: the second is still told this time.
    outcomes.onFirst = [this] { accounts()->removeCallback(&second); };
    reply("platform_login", R"({"status":1,"desc":"no"})");
    EXPECT_EQ(outcomes.heard.size(), 1u);
    EXPECT_EQ(second.heard.size(), 1u);
    reply("platform_login", R"({"status":1,"desc":"no"})");
    EXPECT_EQ(outcomes.heard.size(), 2u);
    EXPECT_EQ(second.heard.size(), 1u);
}

TEST_F(PlatformHandlerVantroTest, TheSavedEmailNeedsTheWholeAccount) {
    struct Case {
        const char *uuid, *email, *password;
        const char* saved;
    };
    const Case cases[] = {{"U", "e@x", "p", "e@x"}, {"", "e@x", "p", ""}, {"U", "", "p", ""}, {"U", "e@x", "", ""}};
    for (const Case& c : cases) {
        PlatformHandlerVantro::saveAccount(c.uuid, c.email, c.password);
        EXPECT_EQ(PlatformHandlerVantro::getSavedEmail(), c.saved) << c.uuid << "/" << c.email << "/" << c.password;
    }
}

}  // namespace
