#include "PackageConfig.h"

#include "CCScheduler.h"
#include "Foundation/BackgroundWork.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::atomic<uint64_t> g_seconds{5000};
uint64_t testClock() { return g_seconds.load(); }

std::string plistWithSource(const std::string& word) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>package_source</key><string>" +
           word +
           "</string>"
           "<key>package_type</key><string>1</string></dict></plist>\n";
}

PackageConfig::Settings testSettings(const std::string& plistPath) {
    PackageConfig::Settings settings;
    settings.sourceWords = {"store", "partner", "trial"};
    settings.defaultBaseUrls = {"http://zero.example", "http://one.example", "http://localhost:9080",
                                "http://three.example:8080"};
    settings.versionCheckBase = "http://check.example";
    settings.versionCheckBaseOfSource3 = "http://three.example:8031";
    settings.channelCodes = {"c0", "c1", "c2", "c3"};
    settings.plistPath = plistPath;
    return settings;
}

class Receiver : public engine::CCObject {
public:
    void onReady(int code, const std::string* text) {
        codes.push_back(code);
        texts.push_back(*text);
    }
    std::vector<int> codes;
    std::vector<std::string> texts;
};

class PackageConfigTest : public ::testing::Test {
protected:
    PackageConfig* configWith(const std::string& plistText) {
        const std::string path =
            plistText.empty() ? directory.file("missing.plist") : directory.write("app_versions.plist", plistText);
        config = new PackageConfig(testSettings(path));
        config->setClock(&testClock);
        return config;
    }
    void TearDown() override {
        if (config != nullptr) config->release();
        resolver->release();
    }

    // Ticks the collector, each tick once the lookups brought what they have on their way, until
    // the receiver heard `count` answers; a bound in ticks far beyond a few lookups.
    bool answered(size_t count) {
        for (int tick = 0; tick < 3000 && receiver.codes.size() < count; ++tick) {
            BackgroundWork::waitUntilSettled();
            scheduler.update(0.1f);
        }
        return receiver.codes.size() >= count;
    }

    TempDirectory directory;
    engine::CCScheduler scheduler;
    HostNameResolver* resolver = new HostNameResolver(&scheduler);
    PackageConfig* config = nullptr;
    Receiver receiver;
};

struct EndpointCase {
    std::string plist;  // empty: no file
    int source;
    std::string serverList, startup, versionCheck, resourceCheck, login, package, userType;
};

TEST_F(PackageConfigTest, PackageSourceSelectsTheEndpointUrls) {
    const std::vector<EndpointCase> cases = {
        {"", 0, "http://localhost:9080/api/get_serverlist.php", "http://zero.example/platform_data/versions/index.php",
         "http://check.example/3975/interface/checkgameversion",
         "http://zero.example/platform_data/check_update/index.php", "http://zero.example/web",
         "http://zero.example/app_package/resource/", "c0"},
        {plistWithSource("unknown"), 0, "http://localhost:9080/api/get_serverlist.php",
         "http://zero.example/platform_data/versions/index.php", "http://check.example/3975/interface/checkgameversion",
         "http://zero.example/platform_data/check_update/index.php", "http://zero.example/web",
         "http://zero.example/app_package/resource/", "c0"},
        {plistWithSource("store"), 1, "http://one.example/api/get_serverlist.php",
         "http://one.example/platform_data/versions/index.php", "http://one.example/3975/interface/checkgameversion",
         "http://one.example/platform_data/check_update/index.php", "http://one.example/web",
         "http://one.example/app_package/resource/", "c1"},
        {plistWithSource("partner"), 2, "http://localhost:9080/api/get_serverlist.php",
         "http://localhost:9080/platform_data/versions/index.php",
         "http://check.example/3975/interface/checkgameversion",
         "http://localhost:9080/platform_data/check_update/index.php", "http://localhost:9080/web",
         "http://localhost:9080/app_package/resource/", "c2"},
        {plistWithSource("trial"), 3, "http://three.example:8080/api/get_serverlist.php",
         "http://three.example:8080/platform_data/versions/index.php",
         "http://three.example:8031/interface/checkgameversion",
         "http://three.example:8080/platform_data/check_update/index.php", "http://three.example:8080/web",
         "http://three.example:8080/app_package/resource/", "c3"},
    };
    for (const EndpointCase& c : cases) {
        SCOPED_TRACE(c.plist);
        PackageConfig settings(
            testSettings(c.plist.empty() ? directory.file("none.plist") : directory.write("case.plist", c.plist)));
        EXPECT_EQ(settings.getPackageSource(), c.source);
        EXPECT_EQ(settings.getServerListUrl(), c.serverList);
        EXPECT_EQ(settings.getStartupPageUrl(), c.startup);
        EXPECT_EQ(settings.getVersionCheckUrl(), c.versionCheck);
        EXPECT_EQ(settings.getResourceCheckUrl(), c.resourceCheck);
        EXPECT_EQ(settings.getDefaultLoginUrl(), c.login);
        EXPECT_EQ(settings.getResourcePackageUrl(), c.package);
        EXPECT_EQ(settings.getUserType(), c.userType);
    }
}

TEST_F(PackageConfigTest, SourceIsReadOnce) {
    configWith(plistWithSource("trial"));
    EXPECT_EQ(config->getPackageSource(), 3);
    directory.write("app_versions.plist", plistWithSource("store"));
    EXPECT_EQ(config->getPackageSource(), 3);
}

TEST_F(PackageConfigTest, LookupOfTheHostAloneKeepsThePortAndIsReusedForAnHour) {
    configWith(plistWithSource("partner"));
    config->setResolver(resolver);
    ASSERT_EQ(config->initBaseUrl(&receiver, baseurlready_selector(Receiver::onReady)), 1);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(receiver.codes[0], 0);
    EXPECT_EQ(config->getBaseUrl(), "http://127.0.0.1:9080");
    EXPECT_EQ(config->getServerListUrl(), "http://127.0.0.1:9080/api/get_serverlist.php");

    // Within the hour the answer comes at once, without a lookup.
    g_seconds += 3600;
    config->initBaseUrl(&receiver, baseurlready_selector(Receiver::onReady));
    ASSERT_EQ(receiver.codes.size(), 2u);
    EXPECT_EQ(receiver.codes[1], 0);

    // Later it looks up again, and meanwhile the URLs use the default base.
    g_seconds += 1;
    config->initBaseUrl(&receiver, baseurlready_selector(Receiver::onReady));
    EXPECT_EQ(receiver.codes.size(), 2u);
    EXPECT_EQ(config->getBaseUrl(), "http://localhost:9080");
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(config->getBaseUrl(), "http://127.0.0.1:9080");
}

TEST_F(PackageConfigTest, FailedOrEmptyLookupReportsItsCodeAndKeepsTheDefaultBase) {
    struct Case {
        int resultCode;
        std::vector<std::string> addresses;
        int expected;
    };
    const std::vector<Case> cases = {{5, {}, -2}, {0, {}, -1}};
    configWith(plistWithSource("partner"));
    config->setResolver(resolver);
    for (const Case& c : cases) {
        receiver.codes.clear();
        receiver.texts.clear();
        g_seconds += 10000;
        config->initBaseUrl(&receiver, baseurlready_selector(Receiver::onReady));
        // The answer from the test stands in for the resolver's; the real one that follows is
        // beyond the expected count.
        config->onHostResolved("localhost", c.resultCode, c.addresses, "lookup text");
        ASSERT_EQ(receiver.codes.size(), 1u);
        EXPECT_EQ(receiver.codes[0], c.expected);
        EXPECT_EQ(receiver.texts[0], "lookup text");
        EXPECT_EQ(config->getBaseUrl(), "http://localhost:9080");
        ASSERT_TRUE(answered(2));
    }
}

// A development server's base replaces every endpoint of every source, and the source is read
// again under the new settings.
TEST_F(PackageConfigTest, SettingsForOneBasePutEveryEndpointBelowIt) {
    const std::string base = "http://127.0.0.1:40123";
    for (const char* word : {"", "store", "partner", "trial"}) {
        configWith(plistWithSource(word))->getPackageSource();
        PackageConfig::Settings settings = PackageConfig::settingsForBase(base);
        settings.sourceWords = {"store", "partner", "trial"};
        settings.plistPath = directory.file("app_versions.plist");
        config->setSettings(settings);
        for (const std::string& url :
             {config->getServerListUrl(), config->getStartupPageUrl(), config->getVersionCheckUrl(),
              config->getResourceCheckUrl(), config->getDefaultLoginUrl(), config->getResourcePackageUrl()})
            EXPECT_EQ(url.rfind(base + "/", 0), 0u) << word << ": " << url;
        EXPECT_EQ(config->getDefaultLoginUrl(), base + "/web");
        config->release();
        config = nullptr;
    }
}

}  // namespace
