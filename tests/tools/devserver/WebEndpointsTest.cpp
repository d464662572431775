// The demo world's web endpoints as the client's requests reach them.
#include "testsupport/DevServerFixture.h"
#include "CommandTable.h"
#include "base/net/URLVariables.h"
#include "brel.pb.h"
#include "utilities/TextHelpers.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/reader.h>
#include <tinyxml2.h>
#include <unzip.h>

#include <set>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// A client asking for ever new paths that have no answer gets 404 each time and does not make the
// server remember every one of them.
TEST_F(WebEndpointsTest, UnknownPathsAreNotRememberedWithoutBound) {
    start();
    devserver::HttpServer& web = world->server().web();
    const size_t known = web.pathsKept();
    for (size_t i = 0; i < devserver::HttpServer::kPathsKept + 200; ++i)
        ASSERT_EQ(get("/no/such/path/" + std::to_string(i)), "status 404");
    EXPECT_LE(web.pathsKept(), std::max(known, devserver::HttpServer::kPathsKept));
    EXPECT_EQ(web.hits("/no/such/path/0"), 1);
}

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

// A PNG file's pixels as 0xRRGGBB, row by row; none when it does not decode.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

Picture decodePng(const std::string& png) {
    struct Reading {
        const std::string& bytes;
        size_t at;
    } reading{png, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto* from = static_cast<Reading*>(closure);
            if (from->at + length > from->bytes.size()) return CAIRO_STATUS_READ_ERROR;
            from->bytes.copy(reinterpret_cast<char*>(data), length, from->at);
            from->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reading);
    Picture picture;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        for (int y = 0; y < picture.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                y * cairo_image_surface_get_stride(surface));
            for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(row[x] & 0xffffff);
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}

// The notice pad's answer names each of the world's pictures at the web endpoints, after the text
// notices, and there each is a picture of its colour with its caption on a plate on its upper part.
TEST_F(WebEndpointsTest, TheNoticePadNamesThePicturesTheWebEndpointsServe) {
    start();
    devserver::Frame request;
    request.command = CommandTable::instance().idOf("C2S_GetNoticePad");
    request.body = brel::C2S_GetNoticePad().SerializeAsString();
    const devserver::World::Replies replies = world->world().answer(request);
    ASSERT_EQ(replies.size(), 1u);
    brel::S2C_GetNoticePad pad;
    ASSERT_TRUE(pad.ParseFromString(replies[0].body));
    const Json::Value& pictures = world->world().settings()["notice_pictures"];
    ASSERT_GE(pictures.size(), 1u);
    ASSERT_EQ(pad.notice_infos_size(), 3 + int(pictures.size()));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pad.notice_infos(i).type(), 2u);
    for (Json::ArrayIndex i = 0; i < pictures.size(); ++i) {
        const out_base::NoticePadUnit& unit = pad.notice_infos(3 + int(i));
        SCOPED_TRACE(unit.content());
        EXPECT_EQ(unit.type(), 1u);
        EXPECT_EQ(unit.title(), pictures[i]["title"].asString());
        const std::string prefix = world->baseUrl() + "/images/notice/";
        ASSERT_EQ(unit.content(), prefix + pictures[i]["name"].asString());
        const Picture picture = decodePng(get(unit.content().substr(world->baseUrl().size())));
        ASSERT_EQ(picture.width, pictures[i]["width"].asInt());
        ASSERT_EQ(picture.height, pictures[i]["height"].asInt());
        // The caption's plate, of the picture's colour inside its rim, bears the caption on the upper
        // part; under it the picture shows a land under a sky, not a flat half.
        const uint32_t inside = picture.at(20, 20);
        EXPECT_EQ(inside, std::stoul(pictures[i]["colour"].asString().substr(1), nullptr, 16));
        int written = 0;
        for (int x = 24; x < picture.width - 24; ++x) written += picture.at(x, picture.height / 5) != inside;
        EXPECT_GT(written, 0);
        std::set<uint32_t> below;
        for (int y = picture.height * 11 / 20; y < picture.height; ++y)
            below.insert(picture.at(picture.width * 2 / 5, y));
        EXPECT_GE(below.size(), 3u);
    }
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
