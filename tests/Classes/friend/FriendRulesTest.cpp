// The friend dialogs' rules on their own: the deletion question, the checks of a typed message or
// friend request, and the experience bar of another player's knight.
#include <gtest/gtest.h>

#include "FriendInfoDialog.h"
#include "FriendLineupDialog.h"
#include "LeaveMessageDialog.h"
#include "MakeFriendDialog.h"

#include <string>

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(FriendRulesTest, TheDeletionQuestionNamesTheFriendAtTheFirstMark) {
    struct Case {
        const char *text, *name, *question;
    };
    const Case cases[] = {
        {"Remove #1# from your friends?", "Brenna", "Remove Brenna from your friends?"},
        {"Remove this friend?", "Brenna", "Remove this friend?"},
        {"#1# and #1#", "Ann", "Ann and #1#"},
        {"Bye #1#", "%s <b>", "Bye %s <b>"},
        {"#1#", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.question, FriendInfoDialog::deleteQuestion(c.text, c.name)) << c.text;
}

TEST(FriendRulesTest, TypedTextsMustHoldOneToThirtyCharacters) {
    struct Case {
        std::string text;
        unsigned refusal;
    };
    const Case cases[] = {
        {"", 28004},
        {"a", 0},
        {repeated("a", 30), 0},
        {repeated("a", 31), 28005},
        {repeated("\xe5\xa5\xbd", 30), 0},  // a Chinese character counts one
        {repeated("\xe5\xa5\xbd", 31), 28005},
        {repeated("\xc3\xa9", 29) + "e", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.refusal, MakeFriendDialog::refusalOf(c.text)) << c.text;
        // A left message is held against the forbidden words too, once its length passes.
        if (c.refusal != 0) {
            EXPECT_EQ(c.refusal, LeaveMessageDialog::refusalOf(c.text)) << c.text;
        }
    }
}

TEST(FriendRulesTest, TheExperienceBarIsRoundedUpAndFullWhenTheLevelNeedsNothing) {
    struct Case {
        int exp, levelUpExp, percent;
    };
    const Case cases[] = {
        {0, 0, 0},     {5, 0, 100},   {0, 100, 0},  {1, 100, 1},     {1, 3, 34},
        {50, 100, 50}, {99, 100, 99}, {1, 1000, 1}, {150, 100, 100}, {2000000000, 3, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.percent, FriendLineupDialog::expPercentage(c.exp, c.levelUpExp)) << c.exp << "/" << c.levelUpExp;
}

}  // namespace
