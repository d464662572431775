#include "PackageConfig.h"
#include "PlatformUtility.h"
#include "PlatformUtilityIOS.h"

#include "Foundation/NSBundle.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIApplication.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

const time_t kNow = 1773109230;

time_t fixedNow() { return kNow; }

class PlatformUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtility::cancelAllLocalNotifications();
        PlatformUtilityIOS::setDeviceClock(fixedNow);
    }
    void TearDown() override {
        PlatformUtility::cancelAllLocalNotifications();
        PlatformUtilityIOS::setDeviceClock(nullptr);
    }

    static const std::vector<UILocalNotification>& scheduled() {
        return UIApplication::sharedApplication().scheduledLocalNotifications();
    }

    static void tapButton(int index) {
        UIAlertView* alert = UIAlertView::topmostAlert();
        ASSERT_NE(alert, nullptr);
        const CGRect button = alert->buttonFrame(index);
        const CGPoint middle = CGPointMake(button.origin.x + button.size.width / 2, button.origin.y + 10);
        UIApplication::sharedApplication().touchesBegan({{3, middle}});
        UIApplication::sharedApplication().touchesEnded({{3, middle}});
    }
};

TEST_F(PlatformUtilityTest, AReminderCarriesItsKeyAndIdTextAndTheSystemDefaults) {
    PlatformUtility::scheduleLocalNotificationAt("act_wine", 2, "Wine is served", 1, kNow + 60);
    ASSERT_EQ(scheduled().size(), 1u);
    const UILocalNotification& n = scheduled()[0];
    EXPECT_EQ(n.userInfo, (std::map<std::string, std::string>{{"act_wine", "2"}}));
    EXPECT_EQ(n.alertBody, "Wine is served");
    EXPECT_EQ(n.fireDate, double(kNow + 60));
    EXPECT_EQ(n.repeatInterval, NSDayCalendarUnit);
    EXPECT_EQ(n.soundName, UILocalNotificationDefaultSoundName);
    EXPECT_EQ(n.timeZone, NSTimeZoneDefaultName);
    EXPECT_EQ(n.applicationIconBadgeNumber, 1);
    EXPECT_EQ(PlatformUtility::hasLocalNotification("act_wine", 2), 1);
    EXPECT_EQ(PlatformUtility::hasLocalNotification("act_wine", 1), 0);
    EXPECT_EQ(PlatformUtility::hasLocalNotification("reset_copy", 2), 0);

    // A missing key or text schedules nothing; an empty text is a text.
    PlatformUtility::scheduleLocalNotificationAt(nullptr, 3, "x", 0, kNow);
    PlatformUtility::scheduleLocalNotificationAt("k", 3, nullptr, 0, kNow);
    PlatformUtility::scheduleLocalNotificationAfter(nullptr, 3, "x", 5);
    EXPECT_EQ(scheduled().size(), 1u);
    PlatformUtility::scheduleLocalNotificationAt("k", 3, "", 0, kNow);
    EXPECT_EQ(scheduled().size(), 2u);
}

TEST_F(PlatformUtilityTest, RepeatIndexesMapToCalendarUnits) {
    const std::vector<std::pair<int, NSCalendarUnit>> cases = {
        {0, NSCalendarUnitNone},    {1, NSDayCalendarUnit},  {2, NSWeekdayCalendarUnit}, {3, NSMonthCalendarUnit},
        {4, NSYearCalendarUnit},    {5, NSHourCalendarUnit}, {6, NSMinuteCalendarUnit},  {7, NSSecondCalendarUnit},
        {8, NSQuarterCalendarUnit}, {9, NSCalendarUnitNone}, {-1, NSCalendarUnitNone},
    };
    for (const auto& c : cases) EXPECT_EQ(PlatformUtilityIOS::repeatUnit(c.first), c.second) << c.first;
}

TEST_F(PlatformUtilityTest, AnIdenticalReminderStaysAndAChangedOneIsReplaced) {
    PlatformUtility::scheduleLocalNotificationAt("act_wine", 1, "Wine", 1, kNow + 3600);
    PlatformUtility::scheduleLocalNotificationAt("other", 1, "Other", 0, kNow + 10);
    const UILocalNotification first = scheduled()[0];
    PlatformUtility::scheduleLocalNotificationAt("act_wine", 1, "Wine", 1, kNow + 3600);
    ASSERT_EQ(scheduled().size(), 2u);
    EXPECT_EQ(scheduled()[0], first);  // left where it was

    struct Change {
        const char* text;
        int repeat;
        time_t fire;
    };
    for (const Change& c :
         {Change{"Wine!", 1, kNow + 3600}, Change{"Wine!", 2, kNow + 3600}, Change{"Wine!", 2, kNow + 7200}}) {
        PlatformUtility::scheduleLocalNotificationAt("act_wine", 1, c.text, c.repeat, c.fire);
        ASSERT_EQ(scheduled().size(), 2u);
        const UILocalNotification& now = scheduled().back();
        EXPECT_EQ(now.alertBody, c.text);
        EXPECT_EQ(now.repeatInterval, PlatformUtilityIOS::repeatUnit(c.repeat));
        EXPECT_EQ(now.fireDate, double(c.fire));
        EXPECT_EQ(scheduled()[0].userInfo.at("other"), "1");
    }
}

TEST_F(PlatformUtilityTest, DelayedRemindersReplaceThePendingOneAndCancellingTakesOnlyItsOwn) {
    PlatformUtility::scheduleLocalNotificationAfter("all_enrgy_recovered", 1, "Energy", 900);
    PlatformUtility::scheduleLocalNotificationAfter("all_enrgy_recovered", 1, "Energy", 1200);
    PlatformUtility::scheduleLocalNotificationAfter("all_enrgy_recovered", 2, "Energy", 30);
    ASSERT_EQ(scheduled().size(), 2u);
    EXPECT_EQ(scheduled()[0].userInfo.at("all_enrgy_recovered"), "1");
    EXPECT_EQ(scheduled()[0].fireDate, double(kNow + 1200));
    EXPECT_EQ(scheduled()[0].repeatInterval, NSCalendarUnitNone);
    EXPECT_EQ(scheduled()[1].userInfo.at("all_enrgy_recovered"), "2");

    PlatformUtility::cancelLocalNotification("all_enrgy_recovered", 2);
    PlatformUtility::cancelLocalNotification("never_scheduled", 1);
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(PlatformUtility::hasLocalNotification("all_enrgy_recovered", 1), 1);
    PlatformUtility::cancelAllLocalNotifications();
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(PlatformUtilityTest, ADueReminderReachesTheAppAndLeavesTheScheduleUnlessItRepeats) {
    struct Heard : UIApplicationDelegate {
        void applicationDidReceiveLocalNotification(UIApplication*, const UILocalNotification& n) override {
            bodies.push_back(n.alertBody);
        }
        std::vector<std::string> bodies;
    } heard;
    UIApplication& app = UIApplication::sharedApplication();
    UIApplicationDelegate* previous = app.delegate();
    app.setDelegate(&heard);
    PlatformUtility::scheduleLocalNotificationAfter("once", 1, "Once", 10);
    PlatformUtility::scheduleLocalNotificationAt("daily", 1, "Daily", 1, kNow + 10);
    const UILocalNotification once = scheduled()[0];
    const UILocalNotification daily = scheduled()[1];
    EXPECT_TRUE(app.deliverLocalNotification(once));
    EXPECT_TRUE(app.deliverLocalNotification(daily));
    EXPECT_FALSE(app.deliverLocalNotification(once));
    app.setDelegate(previous);
    EXPECT_EQ(heard.bodies, (std::vector<std::string>{"Once", "Daily"}));
    EXPECT_EQ(PlatformUtility::hasLocalNotification("once", 1), 0);
    EXPECT_EQ(PlatformUtility::hasLocalNotification("daily", 1), 1);
}

TEST_F(PlatformUtilityTest, BadgeBundleValuesAndPlistFiles) {
    PlatformUtility::setBadgeNumber(3);
    EXPECT_EQ(UIApplication::sharedApplication().applicationIconBadgeNumber(), 3);

    TempDirectory bundle;
    auto plist = [](const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
    };
    bundle.write("Info.plist", plist("<key>CFBundleVersion</key><string>1.4.2</string>"
                                     "<key>CFBundleIdentifier</key><string>com.example.cards</string>"
                                     "<key>Build</key><integer>42</integer>"));
    bundle.write("Settings.PLIST", plist("<key>channel</key><string>east</string><key>rate</key><real>1.5</real>"));
    bundle.write("settings.txt", plist("<key>channel</key><string>east</string>"));
    bundle.write("broken.plist", "not a property list");
    const std::string previous = NSBundle::mainBundle().bundlePath();
    NSBundle::setMainBundlePath(bundle.path());

    EXPECT_EQ(PlatformUtility::getBundleVersion(), "1.4.2");
    EXPECT_EQ(PlatformUtility::getBundleIdentifier(), "com.example.cards");
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Build", "", "42"},
        {"CFBundleVersion", "", "1.4.2"},
        {"missing", "", ""},
        {"", "", ""},
        {"", "Settings.PLIST", ""},
        {"channel", "Settings.PLIST", "east"},
        {"rate", "Settings.PLIST", "1.5"},
        {"absent", "Settings.PLIST", ""},
        {"channel", "settings.txt", ""},
        {"channel", "Settings", ""},
        {"channel", "nothing.plist", ""},
        {"channel", "broken.plist", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformUtility::getPlistValue(std::get<0>(c), std::get<1>(c)), std::get<2>(c))
            << std::get<0>(c) << " in " << std::get<1>(c);
    }
    NSBundle::setMainBundlePath(previous);
}

TEST_F(PlatformUtilityTest, DirectoriesAreMadeWithTheirParents) {
    TempDirectory home;
    const std::string deep = home.file("Documents/tmp/inner");
    EXPECT_TRUE(PlatformUtility::createDirectories(deep));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    EXPECT_TRUE(PlatformUtility::createDirectories(deep));
}

TEST_F(PlatformUtilityTest, TheInstallLinkOpensOnlyForAnAllowedHostAfterThePlayerConfirms) {
    PackageConfig::getInstance()->setSettings(PackageConfig::settingsForBase("https://packages.example.com"));
    UIApplication& app = UIApplication::sharedApplication();
    const size_t opened = app.openedURLs().size();

    // Links that are refused are not even asked about.
    for (const char* refused : {"http://packages.example.com/m.plist", "https://evil.example.net/m.plist",
                                "itms-services://?action=download-manifest&url=x", ""}) {
        PlatformUtility::openInstallUrl(refused);
        EXPECT_EQ(UIAlertView::topmostAlert(), nullptr) << refused;
    }

    PlatformUtility::openInstallUrl("https://packages.example.com/app/m.plist?v=2&x=1");
    ASSERT_NE(UIAlertView::topmostAlert(), nullptr);
    tapButton(0);  // later
    EXPECT_EQ(UIAlertView::topmostAlert(), nullptr);
    EXPECT_EQ(app.openedURLs().size(), opened);

    PlatformUtility::openInstallUrl("https://packages.example.com/app/m.plist?v=2&x=1");
    tapButton(1);  // install
    ASSERT_EQ(app.openedURLs().size(), opened + 1);
    // The manifest link stays one value of the install address.
    EXPECT_EQ(app.openedURLs().back(),
              "itms-services://?action=download-manifest&url="
              "https%3A%2F%2Fpackages.example.com%2Fapp%2Fm.plist%3Fv%3D2%26x%3D1");
    PackageConfig::getInstance()->setSettings(PackageConfig::defaultSettings());
}

}  // namespace
