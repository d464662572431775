#include "Md5HexDigest.h"
#include "TulmReply.h"
#include "TulmTestSupport.h"
#include "devserver/http_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace {

using tulmtest::SdkTest;

TEST(Md5HexDigest, IsTheStandardDigestInUpperCaseUpToTheFirstZeroByte) {
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"中文", "A7BAC2239FCDCB3A067903D8077C4A07"},
        {std::string("ab\0cd", 5), "187EF4436122D1CC2F40DC2B92F0EBA0"},
    };
    for (const auto& c : cases) EXPECT_EQ(md5HexDigest(c.text), c.digest) << c.text;
}

TEST(QueryString, AppendsWithQuestionMarkOrAmpersandAndEscapesTheValue) {
    const struct {
        const char* address;
        const char* key;
        const char* value;
        const char* expected;
    } cases[] = {
        {"http://h/p", "a", "1", "http://h/p?a=1"},
        {"http://h/p?x=2", "a", "1", "http://h/p?x=2&a=1"},
        {"http://h/p", "q", "a b&c", "http://h/p?q=a%20b%26c"},
    };
    for (const auto& c : cases) EXPECT_EQ(appendQueryKey(c.address, c.key, c.value), c.expected);
    EXPECT_EQ(appendQueryString("http://h/p?x=1", ""), "http://h/p?x=1");
}

TEST(RequestSignature, CoversEverySignedFieldInNameOrderAndNotTheVersion) {
    const TulmCommonApi::Fields base{
        {"channel", "c"}, {"client_id", "k"}, {"imei", "i"}, {"password", "p"}, {"username", "u"}};
    const std::string signature = TulmCommonApi::sign("KEY", base);
    EXPECT_EQ(signature, md5HexDigest("KEYchannelcclient_idkimeiipasswordpusernameu"));
    for (const auto& [name, value] : base) {
        TulmCommonApi::Fields changed = base;
        changed[name] = value + "x";
        EXPECT_NE(TulmCommonApi::sign("KEY", changed), signature) << name;
    }
    EXPECT_NE(TulmCommonApi::sign("KEY2", base), signature);
}

TEST(PlatformReply, IsReadAsAJsonObjectRefusedByItsErrorMember) {
    const struct {
        const char* text;
        TulmReply::Kind kind;
        int code;
    } cases[] = {
        {"{}", TulmReply::Kind::Ok, 0},
        {"{\"code\":\"x\"}", TulmReply::Kind::Ok, 0},
        {"{\"error\":\"access_denied\"}", TulmReply::Kind::Error, tulm::kReplyError},
        {"<html>500</html>", TulmReply::Kind::NotJson, tulm::kReplyNotJson},
        {"[1,2]", TulmReply::Kind::NotJson, tulm::kReplyNotJson},
        {"", TulmReply::Kind::NotJson, tulm::kReplyNotJson},
    };
    for (const auto& c : cases) {
        const TulmReply reply(c.text);
        EXPECT_EQ(reply.kind(), c.kind) << c.text;
        EXPECT_EQ(reply.failureCode(), c.code) << c.text;
    }
    EXPECT_EQ(TulmReply("{\"error\":\"access_denied\"}").errorKey(), "access_denied");
    EXPECT_EQ(TulmReply("{\"ok\":1}").member("ok"), "1");
}

// The platform checks the signature: the right key gets a login code, another key is refused.
TEST_F(SdkTest, TheDemoPlatformAcceptsOnlyCorrectlySignedLogins) {
    ASSERT_TRUE(initSdk().success);
    const std::string password = md5HexDigest("demo-pass");
    std::string reply;
    TulmCommonApi::sharedInstance()->login(
        "demo", password, [&](const std::string& text, const TulmRPC::Headers&) { reply = text; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return !reply.empty(); }));
    EXPECT_TRUE(TulmReply(reply).has("code")) << reply;
    const auto sent = lastReceived("oauth2/login");
    EXPECT_EQ(sent.at("version"), "0.35");
    EXPECT_EQ(sent.count(TulmSdkImp::kPrivateKeyAccount), 0u);
    EXPECT_EQ(sent.at("client_id"), m_server.platform().app().appKey);

    provisionPrivateKey("a-key-the-platform-never-issued");
    ASSERT_TRUE(initSdk().success);
    reply.clear();
    TulmCommonApi::sharedInstance()->login(
        "demo", password, [&](const std::string& text, const TulmRPC::Headers&) { reply = text; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return !reply.empty(); }));
    EXPECT_EQ(TulmReply(reply).errorKey(), "access_denied");
}

// The account calls the game itself never makes reach the platform on their own paths with
// their own fields; only the phone registration is signed, over the common fields.
class PlatformCallsTest : public SdkTest {
protected:
    using Query = devserver::HttpServer::Query;

    void SetUp() override {
        SdkTest::SetUp();
        ASSERT_TRUE(initSdk().success);
        for (const char* path : kPaths)
            m_web.handle(std::string("/") + path, [this, path](const Query& query) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received[path] = query;
                devserver::HttpRoute route;
                route.body = std::string("{\"ok\":\"") + path + "\"}";
                return route;
            });
        ASSERT_TRUE(m_web.start());
        TulmCommonApi::sharedInstance()->setBaseUrl(m_web.url("/"));
    }
    void TearDown() override {
        SdkTest::TearDown();
        m_web.stop();
    }
    // Runs one call and answers what reached its path, once the reply is in.
    Query sent(const char* path, const std::function<void(TulmCommonApi::Completion)>& call) {
        std::string reply;
        call([&](const std::string& text, const TulmRPC::Headers&) { reply = text; });
        EXPECT_TRUE(runUntil([&] { return !reply.empty(); })) << path;
        EXPECT_EQ(TulmReply(reply).member("ok"), path);
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received[path];
    }

    static constexpr const char* kPaths[] = {
        "oauth2/fast_phone_register", "oauth2/fast_register_phone", "user/check_email", "user/bind_email",
        "user/check_phone",           "user/identity_check",        "user/identity"};
    devserver::HttpServer m_web;
    std::mutex m_mutex;
    std::map<std::string, Query> m_received;
};

TEST_F(PlatformCallsTest, UnsignedAccountCallsSendExactlyTheirOwnFields) {
    TulmCommonApi* api = TulmCommonApi::sharedInstance();
    const std::string imei = TulmSdkImp::sharedInstance()->imei();
    const struct {
        const char* path;
        std::function<void(TulmCommonApi::Completion)> call;
        Query fields;
    } cases[] = {
        {"oauth2/fast_register_phone",
         [&](TulmCommonApi::Completion done) { api->fastRegisterPhone("13800000000", done, nullptr); },
         {{"imei", imei}, {"phone", "13800000000"}}},
        {"user/check_email",
         [&](TulmCommonApi::Completion done) { api->checkMail("tok", done, nullptr); },
         {{"access_token", "tok"}}},
        {"user/bind_email",
         [&](TulmCommonApi::Completion done) { api->bindMail("tok", "a b@c.d", done, nullptr); },
         {{"access_token", "tok"}, {"email", "a b@c.d"}}},
        {"user/check_phone",
         [&](TulmCommonApi::Completion done) { api->checkPhone("tok", done, nullptr); },
         {{"access_token", "tok"}}},
        {"user/identity_check",
         [&](TulmCommonApi::Completion done) { api->checkIdentity("tok", done, nullptr); },
         {{"access_token", "tok"}}},
        {"user/identity",
         [&](TulmCommonApi::Completion done) { api->identity("tok", "张三", "110101199001011234", done, nullptr); },
         {{"access_token", "tok"}, {"name", "张三"}, {"identity", "110101199001011234"}}},
    };
    ASSERT_FALSE(imei.empty());
    for (const auto& c : cases) EXPECT_EQ(sent(c.path, c.call), c.fields) << c.path;
}

TEST_F(PlatformCallsTest, PhoneRegistrationCarriesTheCommonFieldsSignedWithThePhoneAndToken) {
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    const Query query = sent("oauth2/fast_phone_register", [](TulmCommonApi::Completion done) {
        TulmCommonApi::sharedInstance()->fastRegisterByPhone(done, nullptr, "13800000000", "t0k");
    });
    const TulmCommonApi::Fields signedFields{{"channel", sdk->channel()},
                                             {"client_id", sdk->appKey()},
                                             {"imei", sdk->imei()},
                                             {"phone", "13800000000"},
                                             {"token", "t0k"}};
    Query expected(signedFields.begin(), signedFields.end());
    expected["version"] = "0.35";
    expected["sign"] = md5HexDigest(sdk->appPrivateKey() + "channel" + sdk->channel() + "client_id" + sdk->appKey() +
                                    "imei" + sdk->imei() + "phone13800000000tokent0k");
    EXPECT_EQ(query, expected);
}

// A get reaches its address with its query and hands back the reply; an address nothing listens
// on ends in the failure.
TEST_F(SdkTest, GetRequestsAnswerTheReplyOrTheTransportFailure) {
    httplib::Server web;
    web.Get("/page", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.method + " q=" + request.get_param_value("q"), "text/plain");
    });
    const int port = web.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { web.listen_after_bind(); });
    while (!web.is_running()) std::this_thread::yield();
    const std::string page = "http://127.0.0.1:" + std::to_string(port) + "/page";

    std::string reply;
    TulmRPC::requestGetUrl(
        page + "?q=a%20b", [&](const std::string& text, const TulmRPC::Headers&) { reply = text; }, nullptr);
    EXPECT_TRUE(runUntil([&] { return !reply.empty(); }));
    web.stop();
    serving.join();
    EXPECT_EQ(reply, "GET q=a b");

    std::optional<std::string> error;
    bool answered = false;
    TulmRPC::requestGetUrl(
        page, [&](const std::string&, const TulmRPC::Headers&) { answered = true; },
        [&](const std::string& why) { error = why; });
    ASSERT_TRUE(runUntil([&] { return error.has_value() || answered; }));
    EXPECT_TRUE(error.has_value());
    EXPECT_FALSE(answered);
}

}  // namespace
