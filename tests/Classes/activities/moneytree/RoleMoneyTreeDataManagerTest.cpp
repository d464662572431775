#include "RoleMoneyTreeDataManager.h"
#include "NotificationIds.h"

#include <ctime>

#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "DataManager.h"
#include "MoneyTreeReceivers.h"
#include "MoneyTreeSenders.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "testsupport/DemoWorldReplies.h"

namespace gamestate_test {
namespace {

const uint32_t kOwnRole = 10001;
time_t g_now = 0;
time_t manualClock() { return g_now; }

// A moment on the local calendar.
uint64_t local(int year, int month, int day, int hour, int minute = 0) {
    struct tm parts {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_isdst = -1;
    return uint64_t(mktime(&parts));
}

out_base::MoneyTreeData tree(uint32_t owner, std::vector<std::tuple<uint32_t, uint64_t, uint32_t>> waters,
                             uint64_t last = 0) {
    out_base::MoneyTreeData data;
    data.set_role_id(owner);
    data.set_last_watering_time(last);
    data.set_cur_day_water_count(99);  // never read
    for (const auto& [role, time, count] : waters) {
        out_base::MoneyTreeWater* water = data.add_waters();
        water->set_role_id(role);
        water->set_watering_time(time);
        water->set_watering_count(count);
    }
    return data;
}

class RoleMoneyTreeDataManagerTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerMoneyTreeReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        ServerTime::setDeviceClock(&manualClock);
        setNow(local(2026, 6, 10, 10));
        trees->clear();
        RoleInfo& role = DataManager::getInstance()->getRoleInfo();
        role.id = kOwnRole;
        role.level = 7;
    }
    void TearDown() override {
        ServerTime::setDeviceClock(nullptr);
        trees->clear();
        DemoWorldTest::TearDown();
    }
    void setNow(uint64_t t) {
        g_now = time_t(t);
        ServerTime::getInstance()->setServerTime(int(t));
    }

    RoleMoneyTreeDataManager* trees = RoleMoneyTreeDataManager::getInstance();
};

TEST_F(RoleMoneyTreeDataManagerTest, WhoMayWaterATreeNow) {
    struct Case {
        const char* name;
        uint64_t now;
        std::vector<std::tuple<uint32_t, uint64_t, uint32_t>> waters;
        bool canWater;
    };
    const Case cases[] = {
        {"never watered by the player", local(2026, 6, 10, 10), {{7, local(2026, 6, 10, 9), 1}}, true},
        {"a full tree", local(2026, 6, 10, 10), {{7, local(2026, 6, 9, 9), 3}, {8, local(2026, 6, 9, 9), 7}}, false},
        {"today before nine, now after", local(2026, 6, 10, 10), {{kOwnRole, local(2026, 6, 10, 8), 1}}, true},
        {"today after nine", local(2026, 6, 10, 10), {{kOwnRole, local(2026, 6, 10, 9, 30), 1}}, false},
        {"today, and still before nine", local(2026, 6, 10, 8, 30), {{kOwnRole, local(2026, 6, 10, 7), 1}}, false},
        {"yesterday evening, now before nine",
         local(2026, 6, 10, 8, 30),
         {{kOwnRole, local(2026, 6, 9, 20), 1}},
         false},
        {"yesterday, now after nine", local(2026, 6, 10, 9), {{kOwnRole, local(2026, 6, 9, 20), 1}}, true},
        {"two days ago, now before nine", local(2026, 6, 10, 8), {{kOwnRole, local(2026, 6, 8, 20), 1}}, true},
        {"two days ago across a month", local(2026, 3, 1, 8), {{kOwnRole, local(2026, 2, 27, 20), 1}}, true},
        {"the first of the player's waterings decides",
         local(2026, 6, 10, 10),
         {{kOwnRole, local(2026, 6, 10, 8), 1}, {kOwnRole, local(2026, 6, 10, 9, 30), 1}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setNow(c.now);
        RoleMoneyTreeInfo info;
        info.initWithMessage(tree(7, c.waters));
        EXPECT_EQ(c.canWater, info.canWater(kOwnRole));
    }
    RoleMoneyTreeInfo full;
    full.initWithMessage(tree(7, {{1, 0, 3}, {2, 0, 7}}));
    EXPECT_EQ(10, full.getCurDayWaterCount());
}

TEST_F(RoleMoneyTreeDataManagerTest, WateringsLeftToday) {
    struct Case {
        const char* name;
        uint64_t now;
        uint64_t watered;
        bool counts;
    };
    const Case cases[] = {
        {"yesterday evening, now before nine", local(2026, 6, 10, 8, 30), local(2026, 6, 9, 20), true},
        {"today before nine, now after", local(2026, 6, 10, 10), local(2026, 6, 10, 8), false},
        {"today after nine", local(2026, 6, 10, 10), local(2026, 6, 10, 9), true},
        {"two days ago, now before nine", local(2026, 6, 10, 8), local(2026, 6, 8, 20), false},
        {"a month ago, now before nine", local(2026, 7, 1, 8), local(2026, 6, 30, 8), true},
        {"last month's end, now before nine", local(2026, 7, 1, 8), local(2026, 6, 1, 8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trees->clear();
        setNow(c.now);
        trees->updateMoneyTreeInfo(tree(7, {{kOwnRole, c.watered, 1}}));
        EXPECT_EQ(c.counts ? 9 : 10, trees->getRemainWaterTimes());
    }
    trees->clear();
    EXPECT_EQ(10, trees->getRemainWaterTimes());
    setNow(local(2026, 6, 10, 10));
    for (uint32_t owner = 1; owner <= 11; ++owner)
        trees->updateMoneyTreeInfo(tree(owner, {{kOwnRole, local(2026, 6, 10, 9, 30), 1}}));
    EXPECT_EQ(0, trees->getRemainWaterTimes());  // eleven, not -1
    EXPECT_EQ(0, trees->getWaterCountLeft());
    DataManager::getInstance()->getRoleInfo().level = 6;
    trees->clear();
    EXPECT_EQ(0, trees->getRemainWaterTimes());
}

TEST_F(RoleMoneyTreeDataManagerTest, TheGoldWaitsTwelveHoursAfterTheLastWatering) {
    const uint64_t now = local(2026, 6, 10, 10);
    struct Case {
        uint64_t last;
        uint64_t countdown;
    };
    const Case cases[] = {{now - 3600, 43200 - 3600}, {now, 43200}, {now + 50, 43200}, {now - 43200, 0}};
    for (const Case& c : cases) {
        RoleMoneyTreeInfo info;
        info.initWithMessage(tree(7, {}, c.last));
        EXPECT_EQ(c.countdown, info.getAwardCountdown()) << int64_t(now - c.last);
    }
}

TEST_F(RoleMoneyTreeDataManagerTest, ReportsWateringsAndTheGoldReachTheStore) {
    brel::S2C_GetMoneyTreeInfo report;
    report.set_ret(0);
    *report.add_money_tree_datas() = tree(kOwnRole, {{7, local(2026, 6, 10, 9), 2}});
    *report.add_money_tree_datas() = tree(7, {{kOwnRole, local(2026, 6, 10, 9), 1}});
    deliver(brel::ID_S2C_GetMoneyTreeInfo, report);
    report.clear_money_tree_datas();
    *report.add_money_tree_datas() = tree(kOwnRole, {{7, local(2026, 6, 10, 9), 4}, {8, local(2026, 6, 10, 9), 1}});
    deliver(brel::ID_S2C_GetMoneyTreeInfo, report);
    ASSERT_EQ(2u, trees->getTreeCount());
    EXPECT_EQ(5, trees->findMoneyTreeInfoByRoleId(kOwnRole)->getCurDayWaterCount());  // refilled in place
    EXPECT_EQ(9, trees->getRemainWaterTimes());

    brel::S2C_WaterMoneyTree watered;
    watered.set_ret(0);
    watered.set_dst_role_id(7);
    watered.set_money(30);
    deliver(brel::ID_S2C_WaterMoneyTree, watered);
    EXPECT_EQ(1, trees->findMoneyTreeInfoByRoleId(7)->getCurDayWaterCount());  // the page keeps the count

    brel::S2C_GetMoneyTreeAward collected;
    collected.set_ret(10074);
    deliver(brel::ID_S2C_GetMoneyTreeAward, collected);
    EXPECT_EQ(5, trees->findMoneyTreeInfoByRoleId(kOwnRole)->getCurDayWaterCount());
    collected.set_ret(0);
    deliver(brel::ID_S2C_GetMoneyTreeAward, collected);
    EXPECT_EQ(0, trees->findMoneyTreeInfoByRoleId(kOwnRole)->getCurDayWaterCount());
    EXPECT_TRUE(trees->findMoneyTreeInfoByRoleId(kOwnRole)->getWaters().empty());
    EXPECT_TRUE(ui.errors.empty());

    std::vector<int> announced;
    for (const Posted& p : observer.posted)
        if (p.id == kMoneyTreesReported || p.id == kMoneyTreeWatered || p.id == kActivityFinished)
            announced.push_back(p.id);
    EXPECT_EQ((std::vector<int>{1351, 1351, 1353, 1214, 1214}), announced);
    auto* watering = static_cast<engine::CCDictionary*>(observer.posted[2].first);
    ASSERT_NE(nullptr, watering);
    EXPECT_EQ(2u, watering->count());  // role and money: no count was sent
    EXPECT_EQ(30, static_cast<engine::CCInteger*>(watering->objectForKey("money"))->getValue());
}

TEST_F(RoleMoneyTreeDataManagerTest, TheWorldsTreesFillTheStore) {
    MoneyTreeSenders::sendGetMoneyTreeInfo({kOwnRole, 10002});
    EXPECT_EQ(1, answerRequests());
    const brel::S2C_GetMoneyTreeInfo& expected = world.state<brel::S2C_GetMoneyTreeInfo>();
    ASSERT_EQ(size_t(expected.money_tree_datas_size()), trees->getTreeCount());
    ASSERT_NE(nullptr, trees->findMoneyTreeInfoByRoleId(kOwnRole));
    EXPECT_GT(trees->findMoneyTreeInfoByRoleId(kOwnRole)->getCurDayWaterCount(), 0);
}

}  // namespace
}  // namespace gamestate_test
