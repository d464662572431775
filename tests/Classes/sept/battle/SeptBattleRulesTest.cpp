// The clan war page's rules: the sign-up window before the battle and where a ranking number's
// suffix stands.
#include <gtest/gtest.h>

#include "SeptBattleMainPage.h"
#include "SeptBattleRankBadge.h"

namespace {

TEST(SeptBattleRulesTest, TheSignUpOpensTwoHoursBeforeTheBattle) {
    const struct {
        unsigned openRemainTime;
        bool open;
    } cases[] = {{0, true}, {3600, true}, {7199, true}, {7200, true}, {7201, false}, {10800, false}, {86400, false}};
    for (const auto& c : cases)
        EXPECT_EQ(SeptBattleMainPage::isJoinOpen(c.openRemainTime), c.open) << c.openRemainTime << " s ahead";
}

TEST(SeptBattleRulesTest, TheSuffixHugsTwoDigitRanksAndKeepsOffOneDigitRanks) {
    const struct {
        int rank;
        float width, x;
    } cases[] = {{0, 24, 29}, {4, 24, 29}, {9, 24, 29}, {10, 48, 43}, {11, 48, 43}, {125, 72, 67}};
    for (const auto& c : cases) EXPECT_EQ(septBattleRankSuffixX(c.rank, c.width), c.x) << "rank " << c.rank;
}

}  // namespace
