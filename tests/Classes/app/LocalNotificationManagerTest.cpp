#include "LocalNotificationManager.h"
#include "PlatformUtility.h"
#include "PlatformUtilityIOS.h"

#include "ActivityConfigTable.h"
#include "CharactorCountDownData.h"
#include "ServerTime.h"
#include "UIKit/UIApplication.h"
#include "testsupport/TempTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// 2026-03-10 02:20:30 UTC: 10:20:30 on the server's clock (8 hours east).
const time_t kNow = 1773109230;
const time_t kHourStart = kNow - 20 * 60 - 30;

time_t fixedNow() { return kNow; }

class LocalNotificationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        ServerTime::setDeviceClock(fixedNow);
        PlatformUtilityIOS::setDeviceClock(fixedNow);
        PlatformUtility::cancelAllLocalNotifications();
        // Each test is a run of its own, which has not heard the server's clock yet.
        LocalNotificationManager::getInstance()->endRun();
        ServerTime::purgeInstance();
    }
    void TearDown() override {
        PlatformUtility::cancelAllLocalNotifications();
        ServerTime::setDeviceClock(nullptr);
        PlatformUtilityIOS::setDeviceClock(nullptr);
    }

    static const UILocalNotification* find(const std::string& key, const std::string& id) {
        for (const UILocalNotification& n : UIApplication::sharedApplication().scheduledLocalNotifications()) {
            auto entry = n.userInfo.find(key);
            if (entry != n.userInfo.end() && entry->second == id) return &n;
        }
        return nullptr;
    }
    static size_t count() { return UIApplication::sharedApplication().scheduledLocalNotifications().size(); }
};

TEST_F(LocalNotificationManagerTest, NothingIsScheduledBeforeTheServerClockArrives) {
    PlatformUtility::scheduleLocalNotificationAfter("reset_copy", 1, "kept", 100);
    LocalNotificationManager* manager = LocalNotificationManager::getInstance();
    EXPECT_EQ(manager->scheduleActivityReminders(), 0);
    EXPECT_FALSE(manager->hasScheduledActivityReminders());
    CharactorCountDownData::getInstance()->energy_full_duration = 5000;
    manager->scheduleBackgroundReminders();
    EXPECT_EQ(count(), 1u);
}

TEST_F(LocalNotificationManagerTest, ActivityRemindersFireDailyAtTheirServerHourOnce) {
    // The table is read once a process: a client run before this test may have filled it with the
    // bundle's rows, which come first.
    const int earlier = int(ActivityConfigTable::getInstance()->getActivityCfgsByType(2).size());
    // Type 2 rows at 10 (this hour), 11 (later today) and 9 (gone today); a row of another type.
    loadTempTable({{{"id", "40"}, {"type", "2"}, {"sort", "1"}, {"value_1", "10"}},
                   {{"id", "41"}, {"type", "2"}, {"sort", "2"}, {"value_1", "11"}},
                   {{"id", "42"}, {"type", "5"}, {"sort", "3"}, {"value_1", "12"}},
                   {{"id", "43"}, {"type", "2"}, {"sort", "4"}, {"value_1", "9"}}},
                  [](const std::string& path) { return ActivityConfigTable::getInstance()->load(path); });
    ServerTime::getInstance()->setServerTime(int(kNow));
    ASSERT_EQ(ServerTime::getInstance()->getCurrentHour(), 10);
    PlatformUtility::scheduleLocalNotificationAfter("reset_copy", 1, "stale", 100);
    PlatformUtility::scheduleLocalNotificationAfter("someone_else", 1, "stale", 100);

    LocalNotificationManager* manager = LocalNotificationManager::getInstance();
    ASSERT_EQ(manager->scheduleActivityReminders(), 1);
    EXPECT_TRUE(manager->hasScheduledActivityReminders());
    ASSERT_EQ(count(), size_t(earlier + 3));  // every earlier reminder went, one came for each wine row
    const time_t expected[] = {kHourStart + 86400, kHourStart + 3600, kHourStart - 3600 + 86400};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const UILocalNotification* wine = find("act_wine", std::to_string(earlier + row + 1));
        ASSERT_NE(wine, nullptr);
        EXPECT_EQ(wine->fireDate, double(expected[row]));
        EXPECT_EQ(wine->repeatInterval, NSDayCalendarUnit);
    }
    EXPECT_EQ(find("reset_copy", "1"), nullptr);

    // Once a run: a second call answers 1 and leaves the schedule alone.
    PlatformUtility::scheduleLocalNotificationAfter("later", 1, "x", 5);
    EXPECT_EQ(manager->scheduleActivityReminders(), 1);
    EXPECT_EQ(count(), size_t(earlier + 4));
}

TEST_F(LocalNotificationManagerTest, BackgroundRemindersComeBackAndFollowTheRecoveries) {
    ServerTime::getInstance()->setServerTime(int(kNow));
    CharactorCountDownData* timers = CharactorCountDownData::getInstance();
    // Pending ones that no longer apply are cancelled.
    PlatformUtility::scheduleLocalNotificationAfter("all_enrgy_recovered", 1, "old", 50);
    PlatformUtility::scheduleLocalNotificationAfter("book_piece_time_finished", 1, "old", 50);
    timers->energy_full_duration = 600;
    timers->physical_full_duration = 601;

    LocalNotificationManager::getInstance()->scheduleBackgroundReminders();
    const UILocalNotification* tomorrow = find("onday_not_login", "1");
    const UILocalNotification* dayAfter = find("twoday_not_login", "1");
    ASSERT_NE(tomorrow, nullptr);
    ASSERT_NE(dayAfter, nullptr);
    // 18:30 device time (UTC here) on the next two days, the seconds of now kept.
    EXPECT_EQ(tomorrow->fireDate, double(kNow - (2 * 3600 + 20 * 60) + 86400 + 18 * 3600 + 30 * 60));
    EXPECT_EQ(dayAfter->fireDate, tomorrow->fireDate + 86400);
    EXPECT_EQ(find("all_enrgy_recovered", "1"), nullptr);
    const UILocalNotification* physical = find("all_physical_recovered", "1");
    ASSERT_NE(physical, nullptr);
    EXPECT_EQ(physical->fireDate, double(kNow + 601));
    // No synthesis runs.
    EXPECT_EQ(find("book_piece_time_finished", "1"), nullptr);
    EXPECT_EQ(count(), 3u);

    // Entering the background again replaces rather than adds.
    timers->energy_full_duration = 7200;
    LocalNotificationManager::getInstance()->scheduleBackgroundReminders();
    EXPECT_EQ(count(), 4u);
    EXPECT_EQ(find("all_enrgy_recovered", "1")->fireDate, double(kNow + 7200));
}

}  // namespace
