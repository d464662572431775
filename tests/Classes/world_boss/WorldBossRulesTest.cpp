// The world boss pages' rules: the gold the paid attacks need, and the minutes a running battle
// has lasted.
#include <gtest/gtest.h>

#include "ActivityWorldBoss.h"
#include "WorldBossBattlePage.h"

namespace {

TEST(WorldBossRulesTest, PaidAttacksNeedFiveAndTwentyGold) {
    const struct {
        int killType, gold;
        bool paid;
    } cases[] = {{1, 0, false},  {1, 4, false}, {1, 5, true},  {1, 500, true}, {2, 4, false},
                 {2, 19, false}, {2, 20, true}, {2, 21, true}, {0, 0, true},   {1, -3, false}};
    for (const auto& c : cases)
        EXPECT_EQ(WorldBossBattlePage::canPayKill(c.killType, c.gold), c.paid)
            << "attack " << c.killType << " with " << c.gold << " gold";
}

TEST(WorldBossRulesTest, TheRunningTimeCountsWholeMinutesOfTheHalfHour) {
    const struct {
        uint32_t remain, minutes;
    } cases[] = {{1800, 0}, {1799, 0}, {1740, 1}, {1739, 1}, {900, 15}, {60, 29}, {0, 30}, {1801, 0}, {86400, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ActivityWorldBossPage::runningMinutes(c.remain), c.minutes) << c.remain << " s left";
}

}  // namespace
