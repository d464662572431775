// The strengthen animation's bar, level by level, and the result timeline it ends on.
#include <gtest/gtest.h>

#include <vector>

#include "StrengthenBarSteps.h"

namespace {

struct Step {
    float start;
    int value, need, levelAfter;
};

// Runs the bar as the animation page does: a run, then its end shows the level reached.
std::vector<Step> runAll(StrengthenBarSteps& steps) {
    std::vector<Step> out;
    while (auto run = steps.next()) {
        out.push_back({run->startPercent, run->value, run->need, steps.shownLevel()});
        if (steps.done()) break;
    }
    return out;
}

// Levels 3, 4 and 5 need 100, 120 and 140.
int needAt(int level) { return 100 + 20 * (level - 3); }

TEST(StrengthenBarStepsTest, EveryLevelPassedRunsFullThenTheNewLevelRunsToTheNewExperience) {
    StrengthenBarSteps steps(3, 40, 5, 20, needAt);
    const std::vector<Step> runs = runAll(steps);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0].start, 40.0f);
    EXPECT_EQ(runs[0].value, 100);
    EXPECT_EQ(runs[0].levelAfter, 4);
    EXPECT_FLOAT_EQ(runs[1].start, 0.0f);
    EXPECT_EQ(runs[1].value, 120);
    EXPECT_EQ(runs[1].levelAfter, 5);
    EXPECT_EQ(runs[2].value, 20);
    EXPECT_EQ(runs[2].need, 140);
    EXPECT_TRUE(steps.done());
}

TEST(StrengthenBarStepsTest, OneRunOrNoneWithoutALevelPassed) {
    StrengthenBarSteps sameLevel(3, 40, 3, 70, needAt);
    const std::vector<Step> runs = runAll(sameLevel);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].start, 40.0f);
    EXPECT_EQ(runs[0].value, 70);

    StrengthenBarSteps unchanged(3, 40, 3, 40, needAt);
    EXPECT_FALSE(unchanged.next().has_value());
    // Reaching the top with 0 experience skips the last run.
    StrengthenBarSteps toTop(4, 10, 5, 0, needAt);
    EXPECT_EQ(runAll(toTop).size(), 1u);
    EXPECT_FALSE(toTop.next().has_value());
}

TEST(StrengthenBarStepsTest, ALevelNeedingNothingCountsAsAHundred) {
    StrengthenBarSteps steps(1, 50, 1, 80, [](int) { return 0; });
    const auto run = steps.next();
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->need, 100);
    EXPECT_FLOAT_EQ(run->startPercent, 50.0f);
}

TEST(StrengthenBarStepsTest, TheResultTimelineNamesKindAndOutcome) {
    struct Case {
        bool knight;
        int oldLevel, newLevel, maxLevel;
        const char* timeline;
    };
    const Case cases[] = {
        {true, 3, 5, 20, "success-hero-levelup"},         {true, 3, 3, 20, "success-hero-nolevelup"},
        {true, 19, 20, 20, "success-hero-maxlevel"},      {false, 3, 4, 20, "success-equipment-levelup"},
        {false, 3, 3, 20, "success-equipment-nolevelup"}, {false, 18, 20, 20, "success-equipment-maxlevel"}};
    for (const Case& c : cases)
        EXPECT_EQ(StrengthenBarSteps::resultTimeline(c.knight, c.oldLevel, c.newLevel, c.maxLevel), c.timeline);
}

}  // namespace
