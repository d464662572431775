#include "Md5HexDigest.h"
#include "TulmReply.h"
#include "TulmTestSupport.h"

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

}  // namespace
