// Who may expel whom: the kick right and an office above the member's; the number a typed donation
// gives.
#include <gtest/gtest.h>

#include "SeptDonateNumDialog.h"
#include "SeptGiveContributeDialog.h"
#include "SeptRightDialog.h"

namespace {

const int kKick = 0x80;

TEST(SeptRightRulesTest, KickingNeedsTheRightAndAHigherOffice) {
    struct Case {
        int rights, own, member;
        bool kick;
    };
    const Case cases[] = {
        {kKick, 1, 2, true},                               // the master expels anyone below
        {kKick, 1, 0, true},         {kKick, 2, 3, true},  // a vice master expels a general
        {kKick, 2, 1, false},                              // but not the master
        {kKick, 3, 4, false},                              // the two generals are one tier
        {kKick, 5, 7, false},                              // and so are the captains
        {kKick, 6, 0, true},                               // a captain expels an ordinary member
        {kKick, 0, 0, false},                              // an ordinary member nobody, also when missing from the list
        {0x7f | 0x100, 1, 2, false},                       // every right but the kick right
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeptRightDialog::mayKick(c.rights, c.own, c.member), c.kick) << c.own << " on " << c.member;
}

TEST(SeptRightRulesTest, AmountsReadAsDecimalNumbersAndOtherTextAsZero) {
    EXPECT_EQ(SeptGiveContributeDialog::readNumber("12"), 12);
    EXPECT_EQ(SeptGiveContributeDialog::readNumber(""), 0);
    EXPECT_EQ(SeptGiveContributeDialog::readNumber("abc"), 0);
    EXPECT_EQ(SeptGiveContributeDialog::readNumber(nullptr), 0);
}

TEST(SeptRightRulesTest, ATypedDonationStaysWithinTheHeldStack) {
    const struct {
        const char* typed;
        int stack, number;
    } cases[] = {{"80", 50, 50}, {"7", 50, 7},   {"50", 50, 50}, {"1", 1, 1},   {"2", 1, 1},
                 {"", 50, 0},    {"abc", 50, 0}, {"0", 50, 0},   {"-3", 50, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(SeptDonateNumDialog::typedNumber(c.typed, c.stack), c.number)
            << "\"" << c.typed << "\" of " << c.stack;
}

}  // namespace
