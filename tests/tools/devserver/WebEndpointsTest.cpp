// The demo world's web endpoints as the client's requests reach them.
#include "testsupport/DevServerFixture.h"
#include "base/net/URLVariables.h"
#include "utilities/TextHelpers.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <json/reader.h>
#include <tinyxml2.h>
#include <unzip.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using testsupport::DevServerFixture;

class WebEndpointsTest : public ::testing::Test {
protected:
    void start(const devserver::WorldSwitches& switches = devserver::WorldSwitches()) {
        world = std::make_unique<DevServerFixture>(switches);
        ASSERT_TRUE(world->start()) << world->error();
        client = std::make_unique<httplib::Client>("127.0.0.1", world->server().webPort());
    }

    std::string get(const std::string& path, URLVariables parameters = URLVariables()) {
        httplib::Result result = client->Get((path + "?" + parameters.decode()).c_str());
        return result && result->status == 200 ? result->body : "status " + std::to_string(result ? result->status : 0);
    }

    Json::Value json(const std::string& path, URLVariables parameters = URLVariables()) {
        Json::Value value;
        Json::Reader().parse(get(path, parameters), value);
        return value;
    }

    // Signed as the account service expects: the MD5 of the sorted name=value pairs and the key.
    URLVariables signedParameters(const std::map<std::string, std::string>& values, const std::string& key) {
        URLVariables parameters;
        std::string joined;
        for (const auto& value : values) {
            parameters[value.first] = value.second;
            joined += (joined.empty() ? "" : "&") + value.first + "=" + value.second;
        }
        joined += key;
        parameters["verify"] = md5HexDigest(joined.data(), unsigned(joined.size()));
        return parameters;
    }

    std::string appKey() { return world->world().settings()["app_key"].asString(); }

    std::unique_ptr<DevServerFixture> world;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(WebEndpointsTest, ServerListPointsAtTheGameServerAndNoticeComesFromTheWorld) {
    start();
    const Json::Value list = json("/api/get_serverlist.php");
    EXPECT_EQ(list["code"].asInt(), 0);
    ASSERT_EQ(list["data"].size(), 2u);
    const Json::Value& first = list["data"][0];
    EXPECT_EQ(first["index"].asInt(), 1);
    EXPECT_EQ(first["name"].asString(), "Demo Realm");
    EXPECT_EQ(first["ip"].asString(), "127.0.0.1");
    EXPECT_EQ(first["port"].asUInt(), world->server().gamePort());
    EXPECT_EQ(first["login_url"].asString(), world->baseUrl() + "/web");

    const Json::Value notice = json("/platform_data/versions/index.php");
    EXPECT_EQ(notice["code"].asInt(), 0);
    EXPECT_FALSE(notice["data"]["title"].asString().empty());
    EXPECT_FALSE(notice["data"]["content"].asString().empty());
}

TEST_F(WebEndpointsTest, LoginTokenOnlyForTheRightPassword) {
    start();
    URLVariables right;
    right["uuid"] = DevServerFixture::demoUuid();
    right["password"] = DevServerFixture::demoPassword();
    right["platform"] = 100;
    const Json::Value granted = json("/web/login.php", right);
    EXPECT_EQ(granted["ret"].asInt(), 0);
    const std::string token = granted["token"].asString();
    EXPECT_EQ(token.size(), 32u);
    ASSERT_NE(world->world().accountOfToken(token), nullptr);
    EXPECT_EQ(world->world().accountOfToken(token)->uuid, DevServerFixture::demoUuid());
    EXPECT_NE(json("/web/login.php", right)["token"].asString(), token) << "every login gets a token of its own";

    URLVariables wrong = right;
    wrong["password"] = "not-the-password";
    const Json::Value refused = json("/web/login.php", wrong);
    EXPECT_EQ(refused["ret"].asInt(), 1);
    EXPECT_FALSE(refused.isMember("token"));
}

// A platform player's password is the platform's access token, which the login checks with the
// platform: only a token the platform gave to that very user is taken, and it is no game token.
TEST_F(WebEndpointsTest, APlatformPlayerLogsInWithTheAccessTokenThePlatformGaveThatUser) {
    start();
    devserver::PlatformService& platform = world->server().platform();
    platform.addAccount({"other", devserver::PlatformService::md5("other-pass"), "200002", ""});
    const std::string demoToken = platform.issueAccessToken("demo");
    const std::string otherToken = platform.issueAccessToken("other");
    struct Case {
        const char* what;
        std::string uuid;
        std::string password;
        bool granted;
    };
    const Case cases[] = {
        {"the demo user's token", DevServerFixture::demoUuid(), demoToken, true},
        {"another user's token", DevServerFixture::demoUuid(), otherToken, false},
        {"a token never given", DevServerFixture::demoUuid(), "demo-token-made-up", false},
        {"no uuid", "", demoToken, false},
    };
    for (const Case& c : cases) {
        URLVariables login;
        login["uuid"] = c.uuid;
        login["password"] = c.password;
        login["platform"] = 100;
        const Json::Value answer = json("/web/login.php", login);
        EXPECT_EQ(answer["ret"].asInt(), c.granted ? 0 : 1) << c.what;
        EXPECT_EQ(answer.isMember("token"), c.granted) << c.what;
        if (answer.isMember("token")) {
            EXPECT_NE(answer["token"].asString(), c.password) << c.what;
        }
    }
    EXPECT_EQ(world->world().accountOfToken(demoToken), nullptr) << "an access token does not open the game server";
}

TEST_F(WebEndpointsTest, VersionAndResourceChecksFollowTheSwitches) {
    start();
    EXPECT_FALSE(json("/3975/interface/checkgameversion")["result"].asBool());
    EXPECT_FALSE(json("/platform_data/check_update/index.php")["result"].asBool());

    devserver::WorldSwitches switches;
    switches.outdatedPackage = true;
    switches.resourceUpdate = true;
    start(switches);
    const Json::Value version = json("/3975/interface/checkgameversion");
    EXPECT_TRUE(version["result"].asBool());
    EXPECT_EQ(version["url"].asString().rfind(world->baseUrl() + "/app_package/", 0), 0u);
    const Json::Value resources = json("/platform_data/check_update/index.php");
    EXPECT_TRUE(resources["result"].asBool());
    EXPECT_EQ(resources["url"].asString(), world->baseUrl() + "/app_package/resource/version/version-file.xml");
}

// The manifest names the archive with its real size, and the archive holds the update's files.
TEST_F(WebEndpointsTest, ResourceUpdateServesItsManifestAndArchive) {
    devserver::WorldSwitches switches;
    switches.resourceUpdate = true;
    start(switches);
    const std::string manifest = get("/app_package/resource/version/version-file.xml");
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(manifest.c_str()), tinyxml2::XML_SUCCESS) << manifest;
    const tinyxml2::XMLElement* root = document.RootElement();
    EXPECT_STREQ(root->Attribute("version"), "2");
    EXPECT_STREQ(root->Attribute("baseurl"), (world->baseUrl() + "/app_package/resource/").c_str());
    const tinyxml2::XMLElement* file = root->FirstChildElement()->FirstChildElement();
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->Attribute("type"), "archive");

    const std::string archive = get(std::string("/app_package/resource/") + file->Attribute("name"));
    EXPECT_EQ(std::to_string(archive.size()), file->Attribute("size"));
    char path[] = "/tmp/webendpoints-archive-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, archive.data(), archive.size()), ssize_t(archive.size()));
    close(fd);
    unzFile zip = unzOpen(path);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(unzLocateFile(zip, "notice.txt", 0), UNZ_OK);
    unzClose(zip);
    std::remove(path);
}

TEST_F(WebEndpointsTest, AccountServiceRegistersAndLogsInSignedRequestsOnly) {
    start();
    const std::map<std::string, std::string> newAccount = {{"uuid", "0A1B2C3D-0000-4000-8000-00000000CAFE"},
                                                           {"email", "new@cardgame.local"},
                                                           {"password", "s3cret"},
                                                           {"phone", ""},
                                                           {"game_id", "81000000"}};
    const Json::Value forged = json("/platform/register", signedParameters(newAccount, "another key"));
    EXPECT_EQ(forged["status"].asInt(), 3);
    EXPECT_EQ(world->world().findAccountByEmail("new@cardgame.local"), nullptr);

    const Json::Value registered = json("/platform/register", signedParameters(newAccount, appKey()));
    EXPECT_EQ(registered["status"].asInt(), 0);
    EXPECT_EQ(registered["data"]["uuid"].asString(), newAccount.at("uuid"));
    EXPECT_EQ(registered["data"]["email"].asString(), "new@cardgame.local");
    EXPECT_EQ(json("/platform/register", signedParameters(newAccount, appKey()))["status"].asInt(), 2)
        << "an account registers once";

    std::map<std::string, std::string> login = {
        {"uuid", ""}, {"email", "new@cardgame.local"}, {"password", "s3cret"}, {"game_id", "81000000"}};
    const Json::Value loggedIn = json("/platform/login", signedParameters(login, appKey()));
    EXPECT_EQ(loggedIn["status"].asInt(), 0);
    EXPECT_EQ(loggedIn["data"]["uuid"].asString(), newAccount.at("uuid"));
    EXPECT_NE(world->world().accountOfToken(loggedIn["data"]["token"].asString()), nullptr);
    login["password"] = "guess";
    EXPECT_EQ(json("/platform/login", signedParameters(login, appKey()))["status"].asInt(), 1);
}

}  // namespace
