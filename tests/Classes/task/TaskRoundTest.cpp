// The round the task page's banner names after a finished task (two tasks of a chapter a round, at
// least five rounds shown), and the two parts of an execution's result text.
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

// The experience part ends at the first "-", the money part is the rest; without one the whole text
// stands for both.
TEST(TaskRoundTest, TheResultTextSplitsAtItsFirstDash) {
    const struct {
        const char *text, *exp, *money;
    } cases[] = {
        {"Experience 100-Money 20", "Experience 100", "Money 20"},
        {"Exp 5 +2-Money 3-4", "Exp 5 +2", "Money 3-4"},
        {"Experience 100, money 20", "Experience 100, money 20", "Experience 100, money 20"},
        {"-Money 20", "", "Money 20"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskPage::resultTextParts(c.text), std::make_pair(std::string(c.exp), std::string(c.money)))
            << c.text;
}

}  // namespace
