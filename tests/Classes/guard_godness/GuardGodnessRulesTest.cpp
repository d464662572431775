// The guard-goddess page's rules: what each phase shows and what the paid actions cost.
#include <gtest/gtest.h>

#include "GuardGodnessPage.h"

namespace {

TEST(GuardGodnessRulesTest, EachPhaseHasItsTimelineWordsAndPicture) {
    const struct {
        int phase;
        const char *timeline, *words, *picture;
    } cases[] = {
        {1, "free", "guard_godness_dialog1.png", "mainresource/guard_godness/2.png"},
        {2, "boss", "guard_godness_dialog3.png", "mainresource/guard_godness/3.png"},
        {3, "monster", "guard_godness_dialog4.png", "mainresource/guard_godness/1.png"},
        {4, "free", "guard_godness_dialog1.png", "mainresource/guard_godness/2.png"},
        {0, "boss", "guard_godness_dialog3.png", "mainresource/guard_godness/3.png"},
        {9, "boss", "guard_godness_dialog3.png", "mainresource/guard_godness/3.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getGuardGodnessTimelineName(c.phase), c.timeline) << "phase " << c.phase;
        EXPECT_EQ(getGuardGodnessDialogFrame(c.phase), c.words) << "phase " << c.phase;
        EXPECT_EQ(getGuardGodnessPicture(c.phase), c.picture) << "phase " << c.phase;
    }
}

TEST(GuardGodnessRulesTest, PaidActionsCostTheRowsGoldOrFiftyWithoutARow) {
    const struct {
        int rowPrice;
        bool hasRow;
        int price;
    } cases[] = {{20, true, 20}, {0, true, 0}, {30, true, 30}, {0, false, 50}, {20, false, 50}};
    for (const auto& c : cases) EXPECT_EQ(guardGodnessPrice(c.rowPrice, c.hasRow), c.price) << c.rowPrice;
}

}  // namespace
