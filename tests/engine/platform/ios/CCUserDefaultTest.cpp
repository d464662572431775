#include "platform/ios/CCUserDefault.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSUserDefaults.h"
#include "platform/CCFileUtils.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace engine;

namespace {

// The legacy path is fixed once per process, so the whole suite shares one sandbox home.
class CCUserDefaultTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = new TempDirectory();
        bundle_ = new TempDirectory();
        NSSetHomeDirectory(home_->path());
    }
    static void TearDownTestSuite() {
        CCUserDefault::purgeSharedUserDefault();
        NSUserDefaults::resetStandardUserDefaults();
        delete home_;
        delete bundle_;
    }
    void SetUp() override {
        NSSetHomeDirectory(home_->path());
        NSBundle::setMainBundlePath(bundle_->path());
        NSUserDefaults::resetStandardUserDefaults();
        std::remove(NSUserDefaults::standardUserDefaults().filePath().c_str());
        NSUserDefaults::resetStandardUserDefaults();
        std::remove(legacyPath().c_str());
        CCFileUtils::purgeFileUtils();
    }
    void TearDown() override { CCFileUtils::purgeFileUtils(); }

    static std::string legacyPath() { return CCUserDefault::getXMLFilePath(); }
    static void writeLegacy(const std::string& entries) {
        std::ofstream(legacyPath()) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>" << entries
                                    << "</userDefaultRoot>\n";
    }
    static std::string legacyText() {
        std::ifstream in(legacyPath());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A fresh process: the store and the shared object start over from disk.
    static CCUserDefault* restart() {
        CCUserDefault::purgeSharedUserDefault();
        NSUserDefaults::resetStandardUserDefaults();
        return CCUserDefault::sharedUserDefault();
    }

    static TempDirectory* home_;
    static TempDirectory* bundle_;
};

TempDirectory* CCUserDefaultTest::home_ = nullptr;
TempDirectory* CCUserDefaultTest::bundle_ = nullptr;

TEST_F(CCUserDefaultTest, TheLegacyFileLivesInCaches) {
    EXPECT_EQ(legacyPath(), home_->file("Library/Caches/UserDefault.xml"));
}

TEST_F(CCUserDefaultTest, ValuesSurviveARestartAfterFlush) {
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    EXPECT_EQ(defaults->getIntegerForKey("last_server_id", -1), -1);
    EXPECT_EQ(defaults->getStringForKey("email", "none"), "none");
    EXPECT_TRUE(defaults->getBoolForKey("music", true));
    defaults->setIntegerForKey("last_server_id", 5);
    defaults->setStringForKey("email", "p@q.r");
    defaults->setBoolForKey("music", false);
    EXPECT_EQ(defaults->getIntegerForKey("last_server_id"), 5);
    defaults->flush();

    CCUserDefault* again = restart();
    EXPECT_EQ(again->getIntegerForKey("last_server_id", -1), 5);
    EXPECT_EQ(again->getStringForKey("email"), "p@q.r");
    EXPECT_FALSE(again->getBoolForKey("music", true));
    EXPECT_FALSE(CCUserDefault::isXMLFileExist());
}

TEST_F(CCUserDefaultTest, LegacyValuesMoveOnceAndWinOverTheStore) {
    NSUserDefaults::standardUserDefaults().setBool(false, "has_hero");
    writeLegacy("<has_hero>true</has_hero><copy>12abc</copy><uuid>u-1</uuid><arena>1</arena>");
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();

    EXPECT_TRUE(defaults->getBoolForKey("has_hero"));
    EXPECT_EQ(legacyText().find("has_hero"), std::string::npos);
    EXPECT_EQ(defaults->getIntegerForKey("copy"), 12);
    EXPECT_EQ(defaults->getStringForKey("uuid"), "u-1");
    EXPECT_NE(legacyText().find("<arena>1</arena>"), std::string::npos);

    CCUserDefault* again = restart();
    EXPECT_TRUE(again->getBoolForKey("has_hero"));
    EXPECT_EQ(again->getIntegerForKey("copy"), 12);
    EXPECT_EQ(again->getStringForKey("uuid"), "u-1");
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().objectForKey("has_hero")->kind(), NSPropertyList::Kind::Boolean);
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().objectForKey("copy")->kind(), NSPropertyList::Kind::Integer);

    EXPECT_TRUE(CCUserDefault::isXMLFileExist());
    EXPECT_EQ(again->getIntegerForKey("arena"), 1);
    EXPECT_EQ(again->getIntegerForKey("anything", 3), 3);
    EXPECT_FALSE(CCUserDefault::isXMLFileExist());
}

// An old file past the settings' bound is damaged: it is not read (a sparse file of 9 MiB would
// take that much memory to read whole), its values are not taken over, and the store works on.
TEST_F(CCUserDefaultTest, AnOversizedLegacyFileIsLeftUnread) {
    writeLegacy("<email>old@x</email>");
    ASSERT_EQ(truncate(legacyPath().c_str(), 9 * 1024 * 1024), 0);
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    EXPECT_EQ(defaults->getStringForKey("email", "none"), "none");
    defaults->setStringForKey("email", "new@x");
    EXPECT_EQ(defaults->getStringForKey("email"), "new@x");
}

TEST_F(CCUserDefaultTest, SettingAKeyDropsItsLegacyValue) {
    writeLegacy("<loot>7</loot><loot>8</loot><email>old@x</email>");
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    defaults->setStringForKey("email", "new@x");
    EXPECT_EQ(legacyText().find("old@x"), std::string::npos);
    EXPECT_EQ(defaults->getStringForKey("email"), "new@x");

    EXPECT_EQ(defaults->getIntegerForKey("loot"), 7);
    EXPECT_EQ(defaults->getIntegerForKey("loot"), 8);
    EXPECT_EQ(defaults->getIntegerForKey("loot"), 8);
}

TEST_F(CCUserDefaultTest, OddLegacyFiles) {
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    writeLegacy("");
    EXPECT_EQ(defaults->getIntegerForKey("k", 4), 4);
    EXPECT_FALSE(CCUserDefault::isXMLFileExist());

    writeLegacy("<k></k><j>2</j>");
    EXPECT_EQ(defaults->getIntegerForKey("k", 4), 4);
    EXPECT_EQ(legacyText().find("<k"), std::string::npos);
    EXPECT_NE(legacyText().find("<j>2</j>"), std::string::npos);

    std::ofstream(legacyPath()) << "not xml at all";
    EXPECT_EQ(defaults->getIntegerForKey("k", 9), 9);
    EXPECT_TRUE(CCUserDefault::isXMLFileExist());
}

TEST_F(CCUserDefaultTest, IntegersPastTheIntRangeHoldAtItsEnds) {
    const struct {
        NSPropertyList stored;
        int value;
    } cases[] = {
        {NSPropertyList::real(1e115), INT_MAX},
        {NSPropertyList::real(-1e115), INT_MIN},
        {NSPropertyList::real(3e9), INT_MAX},
        {NSPropertyList::integer(5000000000LL), INT_MAX},
        {NSPropertyList::integer(-5000000000LL), INT_MIN},
        {NSPropertyList::real(-12.7), -12},
    };
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    for (const auto& c : cases) {
        NSUserDefaults::standardUserDefaults().setObject(c.stored, "n");
        EXPECT_EQ(defaults->getIntegerForKey("n"), c.value) << c.stored.numberText();
    }
    writeLegacy("<old>99999999999</old>");
    EXPECT_EQ(defaults->getIntegerForKey("old"), INT_MAX);
}

}  // namespace
