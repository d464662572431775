// The clan boss pages' rules: which commentary line a ticker row shows, and which place picture a
// final ranking line gets.
#include <gtest/gtest.h>

#include "ScrollTextArea.h"
#include "SeptDamageRankItem.h"

#include <string>

namespace {

TEST(SeptBossRulesTest, TickerLinesRepeatTheMessagesInALoop) {
    const struct {
        unsigned line, count, message;
    } cases[] = {{0, 3, 0}, {1, 3, 1}, {2, 3, 2}, {3, 3, 0}, {4, 3, 1},
                 {7, 1, 0}, {0, 0, 0}, {5, 0, 0}, {9, 4, 1}, {4294967295u, 2, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ScrollTextArea::messageIndexOfLine(c.line, c.count), c.message)
            << "line " << c.line << " of " << c.count << " messages";
}

TEST(SeptBossRulesTest, TheKillerTitleComesBeforeThePlacePictures) {
    const struct {
        unsigned lastKiller, rank;
        const char* frame;
    } cases[] = {
        {1, 1, "sept_boss_battle_last_kill_title.png"},
        {1, 0, "sept_boss_battle_last_kill_title.png"},
        {1, 7, "sept_boss_battle_last_kill_title.png"},
        {0, 1, "sept_boss_battle_rank_top1.png"},
        {0, 2, "sept_boss_battle_rank_top2.png"},
        {0, 3, "sept_boss_battle_rank_top3.png"},
        {0, 4, ""},
        {0, 12, ""},
        {0, 0, ""},
        {2, 2, "sept_boss_battle_rank_top2.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(SeptDamageRankItem::placeFrame(c.lastKiller, c.rank)), c.frame)
            << "killer " << c.lastKiller << ", rank " << c.rank;
}

}  // namespace
