// Where the daily activity puts its threshold marks on the bar and its award boxes in their row.
#include <gtest/gtest.h>

#include "DailyLiveDialog.h"

namespace {

TEST(DailyLiveDialogLayoutTest, MarksSitAtTheirShareOfTheMaximum) {
    struct Case {
        unsigned need, maxPoints;
        float x;
    };
    const Case cases[] = {
        {30, 100, 150}, {60, 100, 300},  {100, 100, 500},
        {0, 100, 0},    {150, 100, 500},  // beyond the maximum: at the end of the track
        {10, 0, 500},                     // no maximum known: at the end, never a division by zero
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.x, DailyLiveDialog::markX(c.need, c.maxPoints, 500)) << c.need << "/" << c.maxPoints;
}

TEST(DailyLiveDialogLayoutTest, BoxesSpreadFromEdgeToEdge) {
    struct Case {
        unsigned k, n;
        float x;
    };
    const Case cases[] = {
        {0, 3, 40}, {1, 3, 250}, {2, 3, 460},  // w/2, W/2, W - w/2
        {0, 1, 40},                            // a single box sits at the left
        {0, 2, 40}, {1, 2, 460},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.x, DailyLiveDialog::boxX(c.k, c.n, 80, 500)) << c.k << " of " << c.n;
}

}  // namespace
