// The loot pages' rules: the holders' level range, the chance mark of each level difference, the
// shield's length as a clock and the twinkle times of the compound animation.
#include <gtest/gtest.h>

#include "CompoundBookAnimation.h"
#include "FreewarDialog.h"
#include "LootDataManager.h"
#include "LootPlayerDetailLayer.h"
#include "LootPlayerTableViewCell.h"

#include <climits>
#include <string>

namespace {

TEST(LootPageRulesTest, TheHoldersLevelRangeFollowsThePlayersLevel) {
    const struct {
        int level;
        const char* text;
    } cases[] = {{1, "LV1-LV10"},   {10, "LV1-LV10"},  {11, "LV11-LV20"},  {20, "LV11-LV20"},
                 {21, "LV21-LV70"}, {70, "LV21-LV70"}, {71, "LV71-LV500"}, {300, "LV71-LV500"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.text, LootPlayerDetailLayer::getLevelRangeText(c.level)) << "level " << c.level;
}

TEST(LootPageRulesTest, TheChanceMarkFollowsTheLevelDifference) {
    enum { kLow = 0, kNormal = 1, kHigh = 2 };
    const struct {
        int own, target, mark;
    } cases[] = {
        {40, 50, kNormal},  // below the target by under 30
        {20, 50, kHigh},    // exactly 30 below
        {50, 50, kNormal},  // the same level
        {60, 50, kNormal},  // exactly 10 above
        {61, 50, kLow},     // more than 10 above
        {80, 50, kLow},     // exactly 30 above
        {81, 50, kLow},     // more than 30 above
    };
    for (const auto& c : cases) {
        const float chance = LootDataManager::getLootChance(c.own, c.target);
        EXPECT_EQ(c.mark, LootPlayerTableViewCell::chanceMark(chance)) << c.own << " against " << c.target;
    }
}

TEST(LootPageRulesTest, TheShieldLengthReadsAsHoursMinutesAndSeconds) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {5400, "01:30:00"}, {86399, "23:59:59"}, {90000, "25:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(c.text, FreewarDialog::clockText(c.seconds)) << c.seconds << " s";
}

TEST(LootPageRulesTest, StarsTwinkleAfterUnderASecondForOneToTwoSeconds) {
    for (int draw : {0, 1, 998, 999, 1000, 12345, INT_MAX - 1}) {
        EXPECT_GE(CompoundBookAnimation::twinkleDelay(draw), 0.0f) << draw;
        EXPECT_LE(CompoundBookAnimation::twinkleDelay(draw), 0.999f) << draw;
        EXPECT_GE(CompoundBookAnimation::twinkleFade(draw), 1.0f) << draw;
        EXPECT_LE(CompoundBookAnimation::twinkleFade(draw), 1.999f) << draw;
    }
    EXPECT_FLOAT_EQ(0.001f, CompoundBookAnimation::twinkleDelay(0));
    EXPECT_FLOAT_EQ(0.0f, CompoundBookAnimation::twinkleDelay(999));
    EXPECT_FLOAT_EQ(1.5f, CompoundBookAnimation::twinkleFade(499));
}

}  // namespace
