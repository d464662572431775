// The plunder page's and the attack preview's rules: the level range the page names, the preview
// mode of each battle type and the loot chance text.
#include <gtest/gtest.h>

#include "Plunder.h"
#include "PreviewResult.h"

#include <string>

namespace {

TEST(PlunderPageRulesTest, TheLevelRangeFollowsThePlayersLevel) {
    const struct {
        int level;
        const char* text;
    } cases[] = {{1, "LV3-LV10"},      {10, "LV3-LV10"},    {11, "LV11-LV20"},  {20, "LV11-LV20"},
                 {21, "LV21-LV50"},    {50, "LV21-LV50"},   {51, "LV51-LV100"}, {100, "LV51-LV100"},
                 {101, "LV101-LV500"}, {400, "LV101-LV500"}};
    for (const auto& c : cases) EXPECT_EQ(c.text, Plunder::getLevelRangeText(c.level)) << "level " << c.level;
}

TEST(PlunderPageRulesTest, WonAndLostBattlesOfAModeReopenThePreviewInThatMode) {
    const struct {
        int battleType;
        int mode;
    } cases[] = {{201, PreviewResult::kPlunderMode}, {102, PreviewResult::kPlunderMode},
                 {203, PreviewResult::kLootMode},    {104, PreviewResult::kLootMode},
                 {0, PreviewResult::kNoMode},        {204, PreviewResult::kNoMode},
                 {101, PreviewResult::kNoMode}};
    for (const auto& c : cases)
        EXPECT_EQ(c.mode, PreviewResult::modeOfBattleType(c.battleType)) << "battle type " << c.battleType;
}

TEST(PlunderPageRulesTest, TheLootChanceTextSharesTheListsThresholds) {
    const struct {
        float chance;
        int text;
    } cases[] = {{0.2f, 13006}, {0.3f, 13006}, {0.5f, 13005}, {0.69f, 13005}, {0.7f, 13004}};
    for (const auto& c : cases) EXPECT_EQ(c.text, PreviewResult::chanceTextId(c.chance)) << "chance " << c.chance;
}

}  // namespace
