#include "SeptChapterItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SeptDevelopRulesTest, EnteringAChapterIsRefusedByTheFirstCheckThatFails) {
    struct Case {
        const char* what;
        bool finished;
        int clanLevel, clearLevel;
        bool hasTasks;
        unsigned expected;
    };
    const std::vector<Case> cases = {
        {"an open chapter", false, 2, 2, true, 0},
        {"finished, before the level", true, 1, 3, true, 41007},
        {"above the clan's level, tasks known", false, 2, 3, true, 41006},
        {"above the clan's level, no tasks", false, 2, 3, false, 41006},
        {"no task of the chapter known", false, 3, 1, false, 40039},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeptChapterItem::enterRefusal(c.finished, c.clanLevel, c.clearLevel, c.hasTasks), c.expected)
            << c.what;
}

}  // namespace
