#include "Foundation/NSBundle.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSUserDefaults.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

class NSUserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        bundle_.write("Info.plist",
                      "<plist><dict><key>CFBundleIdentifier</key><string>com.example.card</string>"
                      "</dict></plist>");
        NSBundle::setMainBundlePath(bundle_.path());
        NSSetHomeDirectory(home_.path());
        NSUserDefaults::resetStandardUserDefaults();
    }
    void TearDown() override { NSUserDefaults::resetStandardUserDefaults(); }

    TempDirectory bundle_;
    TempDirectory home_;
};

TEST_F(NSUserDefaultsTest, ValuesSurviveARestartOfTheStore) {
    NSUserDefaults& defaults = NSUserDefaults::standardUserDefaults();
    defaults.setBool(true, "has_hero");
    defaults.setInteger(1207, "last_server_id");
    defaults.setObject(NSPropertyList::string("a@b.c"), "email");
    defaults.setInteger(3, "gone");
    defaults.removeObjectForKey("gone");
    EXPECT_EQ(defaults.filePath(), home_.file("Library/Preferences/com.example.card.plist"));

    NSUserDefaults::resetStandardUserDefaults();
    NSUserDefaults& again = NSUserDefaults::standardUserDefaults();
    EXPECT_TRUE(again.boolForKey("has_hero"));
    EXPECT_EQ(again.integerForKey("last_server_id"), 1207);
    EXPECT_EQ(again.stringForKey("email"), std::optional<std::string>("a@b.c"));
    EXPECT_EQ(again.objectForKey("gone"), nullptr);
    EXPECT_EQ(again.objectForKey("has_hero")->kind(), NSPropertyList::Kind::Boolean);
}

TEST_F(NSUserDefaultsTest, SynchronizeWritesTheFileAtOnce) {
    NSUserDefaults& defaults = NSUserDefaults::standardUserDefaults();
    defaults.setInteger(5, "n");
    ASSERT_TRUE(defaults.synchronize());
    const NSPropertyList onDisk = NSPropertyListSerialization::propertyListWithContentsOfFile(defaults.filePath());
    ASSERT_NE(onDisk.objectForKey("n"), nullptr);
    EXPECT_EQ(onDisk.objectForKey("n")->integerValue(), 5);
}

// Two clients on one home: the other one logs in and writes its account while this one runs with
// what it read at its start; this one's own changes, and its exit, keep the other's account, and
// what the other removed stays removed.
TEST_F(NSUserDefaultsTest, ASynchronizeKeepsWhatAnotherProcessWroteMeanwhile) {
    NSUserDefaults& defaults = NSUserDefaults::standardUserDefaults();
    defaults.setObject(NSPropertyList::string("old@b.c"), "email");
    defaults.setInteger(3, "stale");
    ASSERT_TRUE(defaults.synchronize());

    NSPropertyList other = NSPropertyListSerialization::propertyListWithContentsOfFile(defaults.filePath());
    other.setObjectForKey("email", NSPropertyList::string("a@b.c"));
    other.setObjectForKey("uuid", NSPropertyList::string("U-1"));
    other.removeObjectForKey("stale");
    ASSERT_TRUE(NSPropertyListSerialization::writePropertyListToFile(other, defaults.filePath(), true));

    defaults.setInteger(1207, "last_server_id");
    defaults.removeObjectForKey("sound");
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(defaults.stringForKey("email"), std::optional<std::string>("a@b.c")) << "read back from the file";
    NSUserDefaults::resetStandardUserDefaults();
    const NSPropertyList onDisk =
        NSPropertyListSerialization::propertyListWithContentsOfFile(NSUserDefaults::standardUserDefaults().filePath());
    ASSERT_NE(onDisk.objectForKey("email"), nullptr);
    EXPECT_EQ(onDisk.objectForKey("email")->stringValue(), "a@b.c");
    ASSERT_NE(onDisk.objectForKey("uuid"), nullptr);
    EXPECT_EQ(onDisk.objectForKey("uuid")->stringValue(), "U-1");
    ASSERT_NE(onDisk.objectForKey("last_server_id"), nullptr);
    EXPECT_EQ(onDisk.objectForKey("last_server_id")->integerValue(), 1207);
    EXPECT_EQ(onDisk.objectForKey("stale"), nullptr);
}

TEST_F(NSUserDefaultsTest, TypedReadsOfOtherKinds) {
    NSUserDefaults& defaults = NSUserDefaults::standardUserDefaults();
    defaults.setInteger(12, "number");
    defaults.setObject(NSPropertyList::string("7"), "text");
    defaults.setObject(NSPropertyList::array(), "list");
    EXPECT_EQ(defaults.stringForKey("number"), std::optional<std::string>("12"));
    EXPECT_EQ(defaults.integerForKey("text"), 7);
    EXPECT_TRUE(defaults.boolForKey("text"));
    EXPECT_EQ(defaults.stringForKey("list"), std::nullopt);
    EXPECT_EQ(defaults.stringForKey("missing"), std::nullopt);
    EXPECT_EQ(defaults.integerForKey("missing"), 0);
    EXPECT_FALSE(defaults.boolForKey("missing"));
}

TEST_F(NSUserDefaultsTest, LanguagesComeFromTheEnvironmentUntilSet) {
    const char* saved = std::getenv("LANGUAGE");
    const std::string previous = saved ? saved : "";
    ::setenv("LANGUAGE", "zh_CN.UTF-8", 1);
    NSUserDefaults::resetStandardUserDefaults();
    const NSPropertyList* languages = NSUserDefaults::standardUserDefaults().objectForKey("AppleLanguages");
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->items().size(), 1u);
    EXPECT_EQ(languages->items()[0].stringValue(), "zh-CN");

    NSPropertyList mine = NSPropertyList::array();
    mine.append(NSPropertyList::string("fr"));
    NSUserDefaults::standardUserDefaults().setObject(mine, "AppleLanguages");
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().objectForKey("AppleLanguages")->items()[0].stringValue(), "fr");
    if (saved)
        ::setenv("LANGUAGE", previous.c_str(), 1);
    else
        ::unsetenv("LANGUAGE");
}

TEST_F(NSUserDefaultsTest, AFileThatIsNoDictionaryStartsEmpty) {
    home_.write("Library/Preferences/com.example.card.plist", "<plist><array/></plist>");
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().objectForKey("x"), nullptr);
    NSUserDefaults::standardUserDefaults().setInteger(1, "x");
    NSUserDefaults::resetStandardUserDefaults();
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().integerForKey("x"), 1);
}

}  // namespace

namespace {

// A settings file far larger than settings ever are is damaged: it is not read (its values are
// gone, the memory it would take is not), and the settings start empty and are kept again.
TEST_F(NSUserDefaultsTest, AnOversizedFileIsTakenAsDamagedAndTheSettingsStartAfresh) {
    NSUserDefaults::standardUserDefaults().setBool(true, "has_hero");
    const std::string path = NSUserDefaults::standardUserDefaults().filePath();
    NSUserDefaults::resetStandardUserDefaults();
    std::string plist = home_.read(path.substr(home_.path().size() + 1));
    plist.insert(plist.find("<dict>") + 6, std::string(8 * 1024 * 1024, ' '));
    home_.write(path.substr(home_.path().size() + 1), plist);

    NSUserDefaults& damaged = NSUserDefaults::standardUserDefaults();
    EXPECT_EQ(damaged.objectForKey("has_hero"), nullptr);
    damaged.setInteger(7, "last_server_id");
    NSUserDefaults::resetStandardUserDefaults();
    EXPECT_EQ(NSUserDefaults::standardUserDefaults().integerForKey("last_server_id"), 7);
}

}  // namespace
