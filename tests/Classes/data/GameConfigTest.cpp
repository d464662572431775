#include "GameConfig.h"

#include "ConfigFileCipher.h"
#include "QorvLanguage.h"
#include "TableBundle.h"
#include "TableCipher.h"
#include "TableFile.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

#include <json/reader.h>
#include <map>

namespace {

Json::Value json(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

class LoginPage : public engine::CCObject {
public:
    void onLookup(engine::CCObject* object) {
        auto* result = static_cast<engine::CCDictionary*>(object);
        codes.push_back(static_cast<engine::CCInteger*>(result->objectForKey("code"))->getValue());
        errors.push_back(static_cast<engine::CCString*>(result->objectForKey("err_msg"))->getCString());
        auto* id = static_cast<engine::CCInteger*>(result->objectForKey("server_id"));
        serverIds.push_back(id ? id->getValue() : -1);
    }
    std::vector<int> codes;
    std::vector<std::string> errors;
    std::vector<int> serverIds;
};

class GameConfigTest : public testing::Test {
protected:
    void SetUp() override {
        config = new GameConfig();
        GameConfigServices services;
        services.getPlatformId = [] { return 4; };
        services.pullServerList = [this](int platform) { requests.push_back("list " + std::to_string(platform)); };
        services.pullStartupPage = [this](int platform) { requests.push_back("notice " + std::to_string(platform)); };
        services.getLocalInteger = [this](const char* key) { return settings[key]; };
        services.setLocalInteger = [this](const char* key, int value) { settings[key] = value; };
        services.flushLocalSettings = [this] { ++flushes; };
        services.getDefaultLoginUrl = [] { return std::string("http://127.0.0.1:8080/web"); };
        services.serverListLoaded = [this] { ++listsLoaded; };
        config->setServices(services);
    }

    void TearDown() override { config->release(); }

    std::vector<int> ids() const {
        std::vector<int> found;
        for (const ServerCfgData* server : config->getServerList()) found.push_back(server->id);
        return found;
    }

    GameConfig* config = nullptr;
    int listsLoaded = 0;
    std::vector<std::string> requests;
    std::map<std::string, int> settings;
    int flushes = 0;
};

TEST_F(GameConfigTest, ServerRecordsReadTheirMembersWithDefaults) {
    EXPECT_TRUE(config->parseServerList(json(R"([
        {"index": "7", "port": "8001", "name": 12, "url": 5, "ip": "123456789012345678901", "flag": 16},
        {"index": 8.9, "port": 70000, "state": true, "url": "game.example", "login_url": "http://x/web", "flag": -3},
        {"index": 4294967296, "ip": "10.0.0.2", "flag": "16"}
    ])")));
    EXPECT_EQ((std::vector<int>{7, 8, 0}), ids());
    const ServerCfgData* first = config->getServerCfgData(7);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(8001, first->port);
    EXPECT_EQ("12", first->name);
    EXPECT_EQ("", first->url);
    EXPECT_STREQ("123456789012345", first->ip);
    EXPECT_EQ("http://127.0.0.1:8080/web", first->login_url);
    EXPECT_TRUE(config->isRechargeDisabled(7));
    const ServerCfgData* second = config->getServerCfgDataAt(1);
    EXPECT_EQ(70000 % 65536, second->port);
    EXPECT_EQ(1, second->state);
    EXPECT_EQ("http://x/web", second->login_url);
    EXPECT_EQ(0u, second->flag);
    EXPECT_FALSE(config->isRechargeDisabled(8));
    EXPECT_EQ(0u, config->getServerCfgDataAt(2)->flag);  // a string flag is not read
    EXPECT_EQ(nullptr, config->getServerCfgDataAt(3));
    EXPECT_FALSE(config->isRechargeDisabled(42));
    EXPECT_EQ(1, listsLoaded);

    std::string host;
    uint16_t port = 0;
    EXPECT_EQ(1, config->getServerHostPort(0, host, port));
    EXPECT_EQ("10.0.0.2", host);
    EXPECT_EQ(0, config->getServerHostPort(9, host, port));
}

TEST_F(GameConfigTest, DefaultServerFollowsTheLastServerSetting) {
    struct Case {
        int lastServer;
        const char* list;
        int expected;
    };
    const Case cases[] = {
        {3, R"([{"index": 5}, {"index": 3}, {"index": 9}])", -1},  // kept as it was
        {3, R"([{"index": 5}, {"index": 9}])", 5},
        {0, R"([{"index": 5}, {"index": 3}])", 5},
        {0, R"([{"index": 0}, {"index": -2}, {"index": 4}])", 4},
        {0, R"([{"index": 0}, {"index": -2}])", -2},
    };
    for (const Case& c : cases) {
        settings["last_server_id"] = c.lastServer;
        config->setDefaultServerId(0);  // any listed server, so "kept" is visible
        const int before = config->getDefaultServerIdValue();
        config->parseServerList(json(c.list));
        EXPECT_EQ(c.expected == -1 ? before : c.expected, config->getDefaultServerIdValue()) << c.list;
    }
}

TEST_F(GameConfigTest, EmptyRepliesChangeNothingButThePendingFlag) {
    EXPECT_TRUE(config->requestServerList());
    EXPECT_EQ((std::vector<std::string>{"list 4", "notice 4"}), requests);
    EXPECT_FALSE(config->requestServerList());  // pending
    EXPECT_FALSE(config->parseServerList(json("[]")));
    EXPECT_FALSE(config->isServerListPending());
    EXPECT_EQ(0, listsLoaded);

    config->parseServerList(json(R"([{"index": 1}, {"index": 6}])"));
    config->parseServerList(json("[]"));
    EXPECT_EQ((std::vector<int>{1, 6}), ids());
    EXPECT_EQ(1, listsLoaded);
    config->setServerListPending(false);
    EXPECT_FALSE(config->requestServerList());  // a loaded list is never requested again
    EXPECT_EQ(2u, requests.size());

    EXPECT_TRUE(config->setDefaultServerId(0));
    EXPECT_EQ(6, config->getDefaultServerIdValue());
    EXPECT_FALSE(config->setDefaultServerId(42));
    EXPECT_EQ(6, config->getDefaultServerIdValue());
    EXPECT_EQ(15, config->getKeepAliveInterval());
}

TEST_F(GameConfigTest, ListsWithEntriesThatAreNoObjectsAreBadRepliesAndKeepTheLoadedList) {
    ASSERT_TRUE(config->parseServerList(json(R"([{"index": 1}, {"index": 6}])")));
    for (const char* bad : {"[[]]", R"([{"index": 2}, 7])", R"([{"index": 2}, "x"])", "[null]"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(config->parseServerList(json(bad))) << bad;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("is no object"), std::string::npos) << bad;
        EXPECT_EQ((std::vector<int>{1, 6}), ids()) << bad;
        EXPECT_FALSE(config->isServerListPending());
    }
    EXPECT_EQ(1, listsLoaded);
}

TEST_F(GameConfigTest, HostNamesAreLookedUpBeforeTheyAreUsed) {
    config->parseServerList(json(R"([
        {"index": 1, "url": "game.example", "ip": "10.0.0.9", "port": 9000},
        {"index": 2, "url": "10.0.0.5", "ip": "10.0.0.5"},
        {"index": 3, "url": "game.example"}
    ])"));
    EXPECT_TRUE(config->needsAddressLookup(1));
    EXPECT_FALSE(config->needsAddressLookup(2));
    EXPECT_FALSE(config->needsAddressLookup(4));

    LoginPage page;
    config->resolveServerAddress(2, &page, callfuncO_selector(LoginPage::onLookup));
    EXPECT_EQ((std::vector<int>{0}), page.codes);
    EXPECT_EQ((std::vector<int>{-1}), page.serverIds);  // no server id without a lookup

    config->resolveServerAddress(1, &page, callfuncO_selector(LoginPage::onLookup));
    config->onHostResolved("game.example", 8, {}, "no such host");
    EXPECT_EQ((std::vector<int>{0, 1}), page.codes);
    EXPECT_EQ("no such host", page.errors.back());
    EXPECT_EQ(0, page.serverIds.back());
    EXPECT_TRUE(config->needsAddressLookup(1));

    config->onHostResolved("game.example", 0, {"10.1.2.3", "10.1.2.4"}, "");
    EXPECT_EQ((std::vector<int>{0, 1, 0}), page.codes);
    EXPECT_EQ(1, page.serverIds.back());
    std::string ip;
    unsigned short port = 0;
    ASSERT_TRUE(config->getServerAddress(1, ip, port));
    EXPECT_EQ("10.1.2.3", ip);
    EXPECT_EQ(9000, port);
    EXPECT_STREQ("10.1.2.3", config->getServerCfgData(3)->ip);  // every server of that host
    EXPECT_FALSE(config->needsAddressLookup(1));
    EXPECT_FALSE(config->needsAddressLookup(3));

    config->onHostResolved("game.example", 0, {"10.9.9.9"}, "");  // nobody waits for it any more
    EXPECT_EQ(3u, page.codes.size());
}

TEST_F(GameConfigTest, RemembersTheDefaultServer) {
    config->parseServerList(json(R"([{"index": 5}, {"index": 9}])"));
    settings["last_server_id"] = 3;
    config->setDefaultServerId(9);
    config->rememberDefaultServer();
    EXPECT_EQ(9, settings["last_server_id"]);
    EXPECT_EQ(3, settings["last_server_id2"]);
    EXPECT_EQ(1, flushes);
    config->rememberDefaultServer();
    EXPECT_EQ(1, flushes);
}

TEST_F(GameConfigTest, InitGivesTheCipherItsKeyOnce) {
    IConfigFileCipher* previous = getConfigFileCipher();
    TableCipher cipher("");
    cipher.setEnabled(false);
    setConfigFileCipher(&cipher);
    const std::string path = TableBundle::writeTable("zconfig/keyed.xml", {{{"id", "1"}}});
    int rows = 0;
    const auto count = [&rows](tinyxml2::XMLElement*) { ++rows; };
    EXPECT_EQ(0, readTableFile(path, kTableSilent, count));

    config->setConfigKey(kTestTableKey);
    EXPECT_TRUE(config->init(false));
    EXPECT_EQ(1, readTableFile(path, kTableSilent, count));
    EXPECT_EQ(1, rows);

    config->setConfigKey("{00000000-0000-0000-0000-000000000000}");
    config->init(false);  // once per process unless forced
    EXPECT_EQ(1, readTableFile(path, kTableSilent, count));
    config->init(true);
    EXPECT_EQ(0, readTableFile(path, kTableSilent, count));
    setConfigFileCipher(previous);
}

}  // namespace
