#include "LocalSetting.h"

#include <gtest/gtest.h>

#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSUserDefaults.h"
#include "ISoundSwitches.h"
#include "Security/SecKeychain.h"
#include "testsupport/TempDirectory.h"
#include "platform/ios/CCUserDefault.h"

using engine::CCUserDefault;

namespace {

struct RecordingSwitches : ISoundSwitches {
    int fxOn = 0;
    int musicOn = 0;
    void setEnableFx(bool enable) override { fxOn += enable; }
    void setEnableMusic(bool enable) override { musicOn += enable; }
};

class LocalSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSSetHomeDirectory(home.path());
        restart();
        LocalSetting::setSoundSwitches(&switches);
    }
    void TearDown() override {
        LocalSetting::setSoundSwitches(nullptr);
        CCUserDefault::purgeSharedUserDefault();
        NSUserDefaults::resetStandardUserDefaults();
    }
    static void restart() {
        CCUserDefault::purgeSharedUserDefault();
        NSUserDefaults::resetStandardUserDefaults();
    }

    TempDirectory home;
    RecordingSwitches switches;
};

TEST_F(LocalSettingTest, KeyNamesByIndex) {
    const char* names[] = {"last_server_id", "last_server_id2", "uuid", "email", "pw",
                           "has_hero",       "pick_card_id",    "loot", "copy",  "arena"};
    for (int i = 0; i < 10; ++i) EXPECT_STREQ(LocalSetting::getKeyName(i), names[i]) << i;
    for (int i : {-1, 10, 12}) EXPECT_STREQ(LocalSetting::getKeyName(i), "") << i;
}

TEST_F(LocalSettingTest, DefaultsAndValuesSurviveARestart) {
    EXPECT_EQ(LocalSetting::getInteger(LocalSetting::kLastServerId), 0);
    EXPECT_EQ(LocalSetting::getString(LocalSetting::kUuid), "");
    EXPECT_FALSE(LocalSetting::getBool(LocalSetting::kArena));
    EXPECT_EQ(LocalSetting::getString(LocalSetting::kPassword), "");

    LocalSetting::setInteger(LocalSetting::kLastServerId, 7);
    LocalSetting::setString(LocalSetting::kUuid, "u-42");
    LocalSetting::setString(LocalSetting::kEmail, "a@b.c");
    LocalSetting::setString(LocalSetting::kPassword, "hunter2");
    LocalSetting::setBool(LocalSetting::kLoot, true);
    LocalSetting::setInteger(12, 5);
    LocalSetting::flush();
    restart();

    EXPECT_EQ(LocalSetting::getInteger(LocalSetting::kLastServerId), 7);
    EXPECT_EQ(LocalSetting::getString(LocalSetting::kUuid), "u-42");
    EXPECT_EQ(LocalSetting::getString(LocalSetting::kEmail), "a@b.c");
    EXPECT_EQ(LocalSetting::getString(LocalSetting::kPassword), "hunter2");
    EXPECT_TRUE(LocalSetting::getBool(LocalSetting::kLoot));
    EXPECT_FALSE(LocalSetting::getBool(LocalSetting::kCopy));
    EXPECT_EQ(LocalSetting::getInteger(12), 5);
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getIntegerForKey(""), 5);
    // The password never reaches the user defaults.
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults().stringForKey("pw").has_value());
}

TEST_F(LocalSettingTest, ALegacyPasswordMovesOnceIntoTheKeychain) {
    NSUserDefaults::standardUserDefaults().setObject(NSPropertyList::string("old-secret"), "pw");
    NSUserDefaults::standardUserDefaults().synchronize();
    restart();

    EXPECT_EQ(LocalSetting::getString(LocalSetting::kPassword), "old-secret");
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults().stringForKey("pw").has_value());
    restart();
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults().stringForKey("pw").has_value());
    EXPECT_EQ(SecKeychain::standard().stringFor(LocalSetting::kKeychainService, "pw"), "old-secret");
    EXPECT_EQ(LocalSetting::getString(LocalSetting::kPassword), "old-secret");
}

TEST_F(LocalSettingTest, ANewAccountOrServerForgetsTheHero) {
    struct Case {
        const char* name;
        void (*change)();
        bool forgets;
        int soundsOn;
    };
    const Case cases[] = {
        {"same e-mail", [] { LocalSetting::setString(LocalSetting::kEmail, "me@x"); }, false, 0},
        {"other e-mail", [] { LocalSetting::setString(LocalSetting::kEmail, "you@x"); }, true, 1},
        {"same server", [] { LocalSetting::setInteger(LocalSetting::kLastServerId, 3); }, false, 0},
        {"other server", [] { LocalSetting::setInteger(LocalSetting::kLastServerId, 4); }, true, 0},
        {"other second server", [] { LocalSetting::setInteger(LocalSetting::kLastServerId2, 9); }, true, 0},
        {"other uuid", [] { LocalSetting::setString(LocalSetting::kUuid, "zz"); }, false, 0},
    };
    for (const Case& c : cases) {
        LocalSetting::setSoundSwitches(nullptr);
        LocalSetting::setString(LocalSetting::kEmail, "me@x");
        LocalSetting::setInteger(LocalSetting::kLastServerId, 3);
        LocalSetting::setInteger(LocalSetting::kLastServerId2, 2);
        LocalSetting::setInteger(LocalSetting::kPickCardId, 1001);
        LocalSetting::setBool(LocalSetting::kHasHero, true);
        RecordingSwitches sounds;
        LocalSetting::setSoundSwitches(&sounds);

        c.change();
        EXPECT_EQ(LocalSetting::getInteger(LocalSetting::kPickCardId), c.forgets ? 0 : 1001) << c.name;
        EXPECT_EQ(LocalSetting::getBool(LocalSetting::kHasHero), !c.forgets) << c.name;
        EXPECT_EQ(sounds.fxOn, c.soundsOn) << c.name;
        EXPECT_EQ(sounds.musicOn, c.soundsOn) << c.name;
    }
    EXPECT_EQ(LocalSetting::getString(LocalSetting::kEmail), "me@x");
}

}  // namespace
