#include "ActivityDataManager.h"
#include "NotificationIds.h"

#include "ActivityConfigTable.h"
#include "ActivityReceivers.h"
#include "GameDataTest.h"
#include "IMoneyTreeCount.h"
#include "ServerTime.h"
#include "testsupport/TempTable.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

namespace gamestate_test {
namespace {

const time_t kServerMidnightMinus8h = 1699920000;  // 00:00 UTC, 08:00 on the server's clock

struct Waterings : IMoneyTreeCount {
    int left = 3;
    int getWaterCountLeft() const override { return left; }
};

TableRow row(int id, int type, int tag, std::vector<std::pair<std::string, std::string>> more = {}) {
    TableRow r = {{"id", std::to_string(id)}, {"type", std::to_string(type)}, {"tag", std::to_string(tag)}};
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

// The activity table the store is built from, loaded once for the test program.
void loadTable() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    const std::vector<TableRow> rows = {
        row(10, 3, 4),
        row(11, 3, 4),
        row(20, 2, 4, {{"value_1", "12"}, {"value_2", "14"}}),
        row(3000, 6, 4),
        row(30, 1, 5),
        row(40, 4, 4),
        row(50, 7, 7, {{"is_delete", "1"}, {"front_activity_id", "0"}}),
        row(51, 7, 7, {{"front_activity_id", "50"}}),
        row(52, 7, 7, {{"front_activity_id", "51"}}),
        row(60, 5, 4),
    };
    loadTempTable(rows, [](const std::string& path) { return ActivityConfigTable::getInstance()->load(path); });
}

time_t g_now = kServerMidnightMinus8h;
time_t fixedClock() { return g_now; }

class ActivityDataManagerTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        loadTable();
        ServerTime::setDeviceClock(&fixedClock);
        atServerHour(8);
        ActivityDataManager::setMoneyTreeCount(&waterings);
        activities->reset();
        nextFrame();
        observer.clear();
    }
    void TearDown() override {
        ActivityDataManager::setMoneyTreeCount(nullptr);
        ServerTime::setDeviceClock(nullptr);
        GameDataTest::TearDown();
    }
    void atServerHour(int hour, int minute = 0) {
        g_now = kServerMidnightMinus8h + (hour - 8) * 3600 + minute * 60;
        ServerTime::getInstance()->setServerTime(int(g_now));
    }
    out_base::Activity activity(uint32_t id) {
        out_base::Activity record;
        record.set_id(id);
        record.set_end_time(99);
        return record;
    }

    Waterings waterings;
    ActivityDataManager* activities = ActivityDataManager::getInstance();
};

TEST_F(ActivityDataManagerTest, FreshRecordsAndTheBadgeOfATag) {
    EXPECT_EQ(2, activities->getActivityState(10));
    EXPECT_EQ(3, activities->getActivityState(3000));  // taken from the start
    EXPECT_EQ(2, activities->getActivityState(40));
    EXPECT_EQ(1, activities->getActivityState(60));
    EXPECT_EQ(1, activities->getActivityState(30));   // no recharge yet
    EXPECT_EQ(1, activities->getActivityState(999));  // no row
    EXPECT_EQ(nullptr, activities->getActivityInfo(999));
    // Tag 4: the two type-3 rows and the money tree's waterings; the hour window waits for level 9.
    EXPECT_EQ(5, activities->countClaimableForTag(4));
    EXPECT_TRUE(observer.posted.empty());  // deferred
    nextFrame();
    ASSERT_EQ((std::vector<int>{kActivityStatesCounted, kActivityStatesChanged}), observer.ids());
    EXPECT_EQ(5, static_cast<engine::CCInteger*>(observer.posted[1].first)->getValue());
}

TEST_F(ActivityDataManagerTest, TheHourWindowIsClaimableInsideItAndCountsFromLevelNine) {
    const struct { int hour, minute, state; } cases[] = {{12, 0, 2}, {13, 59, 2}, {14, 0, 1}, {11, 59, 1}};
    for (const auto& c : cases) {
        atServerHour(c.hour, c.minute);
        EXPECT_EQ(c.state, activities->getActivityState(20)) << c.hour << ":" << c.minute;
    }
    atServerHour(12);
    activities->refreshActivityStates(0, 0);
    DataManager::getInstance()->getRoleInfo().level = 8;
    EXPECT_EQ(5, activities->countClaimableForTag(4));
    DataManager::getInstance()->getRoleInfo().level = 9;
    EXPECT_EQ(6, activities->countClaimableForTag(4));
}

TEST_F(ActivityDataManagerTest, ChainsGroupsAndTakenMarks) {
    EXPECT_EQ(50, activities->getNextActivityCfg(7)->id);
    // Rows of type 7 have no start time yet, so they are open; the group is not finished
    // while an open row is not taken.
    EXPECT_FALSE(activities->isActivityGroupFinished(7));
    activities->applyActivity(activity(50), 0);
    activities->applyActivity(activity(51), 0);
    EXPECT_EQ(52, activities->getNextActivityCfg(7)->id);
    EXPECT_EQ(99u, activities->getActivityInfo(51)->getEndTime());
    activities->applyActivity(activity(52), 0);
    EXPECT_TRUE(activities->isActivityGroupFinished(7));
    EXPECT_EQ(nullptr, activities->getNextActivityCfg(7));
    EXPECT_EQ(0, activities->countClaimableActivities(7, 7));
    activities->applyActivity(activity(999), 1);  // not in the table: nothing
    EXPECT_EQ(3u, activities->getActivityInfosByType(7, 3).size());
    // A group whose first row has not started counts as finished.
    ActivityConfigTable::getInstance()->setActivityTime(50, uint64_t(g_now) + 3600, 0);
    activities->reset();
    EXPECT_TRUE(activities->isActivityGroupFinished(7));
    ActivityConfigTable::getInstance()->setActivityTime(50, 0, 0);
}

TEST_F(ActivityDataManagerTest, ActivityRepliesMarkTakenAndAvailableAgain) {
    brel::S2C_AddActivity add;
    add.mutable_activity()->CopyFrom(activity(10));
    deliver(brel::ID_S2C_AddActivity, add);
    EXPECT_EQ(3, activities->getActivityState(10));
    EXPECT_EQ(std::vector<int>{kActivityStatesChanged}, observer.ids());  // at once, no payload
    EXPECT_EQ(nullptr, observer.posted[0].first);
    nextFrame();
    EXPECT_EQ((std::vector<int>{kActivityStatesChanged, kActivityStatesCounted, kActivityStatesChanged}),
              observer.ids());

    DataManager::getInstance()->getRoleInfo().recharge_count = 0;
    brel::S2C_GetActivity all;
    *all.add_activity() = activity(30);
    deliver(brel::ID_S2C_GetActivity, all);
    EXPECT_EQ(3, activities->getActivityState(30));
    EXPECT_EQ(3, activities->getActivityState(10));  // not listed: keeps its mark
    brel::S2C_DelActivity del;
    del.set_activity_id(30);
    deliver(brel::ID_S2C_DelActivity, del);
    EXPECT_EQ(1, activities->getActivityInfo(30)->getState());  // no recharge: not available
    EXPECT_EQ(0u, activities->getActivityInfo(30)->getEndTime());
    nextFrame();
    observer.clear();
    deliver(brel::ID_S2C_DelActivity, brel::S2C_DelActivity());  // no id: nothing at all
    nextFrame();
    EXPECT_TRUE(observer.posted.empty());
}

TEST_F(ActivityDataManagerTest, FinishedActivitiesAndNoticesCarryTheirDictionaries) {
    brel::S2C_FinishActivity finished;
    finished.set_ret(0);
    finished.set_activity_info_id(10);
    finished.set_gold(5);
    for (uint32_t id : {7u, 8u}) {
        out_base::Card* card = finished.add_card();
        card->set_id(id);
        card->set_type(1);
    }
    deliver(brel::ID_S2C_FinishActivity, finished);
    brel::S2C_GetActivityNotify boss;
    boss.set_ret(0);
    boss.set_type(2);
    boss.set_status(1);
    deliver(brel::ID_S2C_GetActivityNotify, boss);
    boss.set_type(0);
    deliver(brel::ID_S2C_GetActivityNotify, boss);
    ASSERT_EQ((std::vector<int>{kActivityFinished, kActivityNotice, kActivityNotice}), observer.ids());
    auto* award = static_cast<engine::CCDictionary*>(observer.posted[0].second);
    EXPECT_EQ(5, static_cast<engine::CCInteger*>(award->objectForKey("gold"))->getValue());
    EXPECT_EQ(nullptr, award->objectForKey("item_id"));
    EXPECT_EQ(nullptr, award->objectForKey("exp"));
    auto* card = static_cast<engine::CCDictionary*>(award->objectForKey("card"));
    EXPECT_EQ(8, static_cast<engine::CCInteger*>(card->objectForKey("id"))->getValue());  // the last one
    auto* notice = static_cast<engine::CCDictionary*>(observer.posted[1].first);
    EXPECT_EQ(2, static_cast<engine::CCInteger*>(notice->objectForKey("type"))->getValue());
    EXPECT_EQ(1, static_cast<engine::CCInteger*>(notice->objectForKey("state"))->getValue());
    EXPECT_EQ(0u, static_cast<engine::CCDictionary*>(observer.posted[2].first)->count());
}

uint64_t g_vipStart = 0;
void vipWindow(uint64_t start, uint64_t) { g_vipStart = start; }

TEST_F(ActivityDataManagerTest, FlagsSetTheTimeWindows) {
    GameHandler::setActivityWindowSetter(999002, &vipWindow);
    brel::S2C_GetActivityFlags flags;
    flags.set_ret(0);
    for (auto [id, start] : {std::pair<uint32_t, uint64_t>{999002, 77}, {51, 1000}}) {
        out_base::ActivityFlag* flag = flags.add_flags();
        flag->set_id(id);
        flag->set_start_time(start);
        flag->set_end_time(start + 10);
    }
    deliver(brel::ID_S2C_GetActivityFlags, flags);
    EXPECT_EQ(77u, g_vipStart);
    EXPECT_EQ(1000u, ActivityConfigTable::getInstance()->getActivityCfg(51)->start_time);
    EXPECT_EQ(std::vector<int>{kActivityWindows}, observer.ids());
    flags.set_ret(3);
    deliver(brel::ID_S2C_GetActivityFlags, flags);
    EXPECT_EQ(std::vector<int>{kActivityWindows}, observer.ids());
    EXPECT_TRUE(ui.errors.empty());
    ActivityConfigTable::getInstance()->setActivityTime(51, 0, 0);
}

}  // namespace
}  // namespace gamestate_test
