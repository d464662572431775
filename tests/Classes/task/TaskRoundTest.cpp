// The round the task page's banner names after a finished task: two tasks of a chapter a round,
// at least five rounds shown.
#include <gtest/gtest.h>

#include "CoreTableRecords.h"
#include "TaskPage.h"

namespace {

TEST(TaskRoundTest, RoundsFollowTheTasksPlaceInItsChapter) {
    struct Case {
        int childId;
        int round, rounds;
    } cases[] = {{1, 1, 5}, {2, 2, 5}, {3, 2, 5}, {8, 5, 5}, {9, 5, 5}, {10, 6, 6}};
    for (const Case& c : cases) {
        TaskCfg row;
        row.child_id = c.childId;
        EXPECT_EQ(TaskPage::roundOf(&row), std::make_pair(c.round, c.rounds)) << "child " << c.childId;
    }
    EXPECT_EQ(TaskPage::roundOf(nullptr), std::make_pair(1, 5)) << "no task row";
}

}  // namespace
