// The result dialog of every battle kind and the comparison it opens.
#include "testsupport/BattleFixture.h"
#include "NotificationIds.h"

#include "BattleCompare.h"
#include "BattleResultDialog.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace battle_test {
namespace {

class BattleResultDialogTest : public BattleTest {
protected:
    BattleResultDialog* dialog(int kind) {
        BattleDataModel::getInstance()->setResultKind(kind);
        BattleResultDialog* made = BattleResultDialog::create();
        if (made) scene->addChild(made);
        return made;
    }
    static engine::CCNode* member(BattleResultDialog* result, const char* name) {
        return dynamic_cast<engine::CCNode*>(result->boundMember(name));
    }
    static std::string text(BattleResultDialog* result, const char* name) {
        engine::CCLabelTTF* label = dynamic_cast<engine::CCLabelTTF*>(member(result, name));
        return label ? label->getString() : "<none>";
    }
    static void press(BattleResultDialog* result, const char* name) {
        dynamic_cast<engine::CCMenuItem*>(member(result, name))->activate();
    }
};

TEST_F(BattleResultDialogTest, TheKindChoosesTheLayoutTheButtonsAndTheTexts) {
    setBattle(false, 0, 0, 0, 0, {}, {});
    BattleDataModel* model = BattleDataModel::getInstance();
    model->setExpText({"150+20", "bonus"});
    model->setMoneyText({"30", ""});
    struct Case {
        int kind;
        bool win;
        std::vector<const char*> shown, hidden;
        const char* exp;
        const char* comment;
    };
    const Case cases[] = {
        {101,
         false,
         {"onClose", "onLineUp", "onStrong"},
         {"onAgain", "onNext", "onGetAward"},
         "0",
         "Defeated. Strengthen your line-up and try again."},
        {102, false, {"onAgain", "onLineUp", "onStrong"}, {"onClose", "onNext"}, "150+20", "Defeated."},
        {202,
         true,
         {"onClose", "onGetAward", "onLineUp", "onStrong"},
         {"onAgain", "onNext"},
         "150+20",
         "The copy is cleared."},
        {209,
         false,
         {"onAgain", "onLineUp", "onStrong", "onClose"},
         {"onNext", "onGetAward"},
         "150+20",
         "Level 1 ended with 0 stars."},
        {214, true, {"onClose"}, {"onAgain", "onLineUp", "onStrong"}, "150+20", "The world boss fell!"},
        {215, false, {"onClose"}, {"onAgain", "onLineUp"}, "Points: 30", "The point held."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BattleResultDialog* result = dialog(c.kind);
        ASSERT_NE(result, nullptr);
        ASSERT_NE(result->getRootNode(), nullptr);
        EXPECT_EQ(result->isWinLook(), c.win);
        // 209 is read from the win layout (above 200), without the win look.
        EXPECT_NE(member(result, "double"), nullptr);
        for (const char* name : c.shown) EXPECT_TRUE(member(result, name)->isVisible()) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(member(result, name)->isVisible()) << name;
        if (c.kind != 101) {
            EXPECT_EQ(text(result, "exp"), c.exp);
        }
        EXPECT_EQ(text(result, "comment"), c.comment);
        result->removeFromParentAndCleanup(true);
    }
}

// The two reward lines are numbers; the kind's sequence shows the captions of what they carry.
TEST_F(BattleResultDialogTest, TheRewardLinesShowTheCaptionsOfWhatTheKindCarries) {
    setBattle(false, 0, 0, 0, 0, {}, {});
    BattleDataModel::getInstance()->setExpText({"200", ""});
    BattleDataModel::getInstance()->setMoneyText({"500", ""});
    struct Case {
        int kind;
        std::vector<std::string> captions;  // from the top
    };
    const Case cases[] = {
        {102, {"EXP", "Money"}},
        {105, {"EXP", "Money"}},
        {106, {"Contribution", "Exploit"}},
        {201, {"EXP", "Money"}},
        {202, {"EXP", "Money"}},
        {205, {"Contribution", "Exploit"}},
        {211, {"Contribution", "Money"}},
        {212, {"Contribution", "Money"}},
        {213, {"Soul", "Money"}},
        {101, {}},
        {207, {}},
        {215, {}},
    };
    const std::set<std::string> captionTexts = {"EXP", "Money", "Contribution", "Exploit", "Soul"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BattleResultDialog* result = dialog(c.kind);
        ASSERT_NE(result, nullptr);
        std::vector<std::pair<float, std::string>> shown;
        std::function<void(engine::CCNode*)> walk = [&](engine::CCNode* node) {
            if (!node->isVisible()) return;
            auto* label = dynamic_cast<engine::CCLabelTTF*>(node);
            if (label && captionTexts.count(label->getString()))
                shown.emplace_back(-label->getPositionY(), label->getString());
            for (unsigned i = 0; i < node->getChildrenCount(); ++i)
                walk(static_cast<engine::CCNode*>(node->getChildren()->objectAtIndex(i)));
        };
        walk(result);
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> captions;
        for (const auto& caption : shown) captions.push_back(caption.second);
        EXPECT_EQ(captions, c.captions);
        result->removeFromParentAndCleanup(true);
    }
}

TEST_F(BattleResultDialogTest, KindZeroIsEmptyAndALootedItemIsToldOnce) {
    BattleResultDialog* none = dialog(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getRootNode(), nullptr);
    EXPECT_EQ(none->getChildrenCount(), 0u);

    Posted posted;
    BattleDataModel::getInstance()->setAward(0, 0, 7, 1);
    ASSERT_NE(dialog(203), nullptr);
    EXPECT_EQ(posted.count(kBackToLootBooks), 1);
}

TEST_F(BattleResultDialogTest, ButtonsLeadOnAndAgainAsksOnlyWhileTheDialogIsUp) {
    setBattle(false, 10, 10, 10, 10, {knight(1001, 10, 10)}, {knight(1006, 10, 10)});
    Posted posted;
    BattleResultDialog* result = dialog(102);
    ASSERT_NE(result, nullptr);
    result->retain();
    press(result, "onAgain");
    EXPECT_EQ(result->getParent(), nullptr);
    ASSERT_EQ(posted.count(kFightAgain), 1);
    engine::CCInteger* opponent = dynamic_cast<engine::CCInteger*>(posted.firstOf(kFightAgain));
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->getValue(), 77);
    press(result, "onAgain");
    EXPECT_EQ(posted.count(kFightAgain), 1) << "a removed dialog asks for nothing";
    result->release();

    BattleResultDialog* closing = dialog(101);
    press(closing, "onClose");
    EXPECT_EQ(posted.count(kGuideProgress), 1);
    EXPECT_EQ(posted.count(kOpenBloodBattleBufferPage), 0);

    BattleResultDialog* stronger = dialog(101);
    press(stronger, "onStrong");
    EXPECT_EQ(posted.count(kOpenBecomeStrongerPage), 1);
}

TEST_F(BattleResultDialogTest, TheComparisonSetsTheSidesAgainstEachOther) {
    setBattle(true, 300, 200, 100, 150, {knight(1001, 80, 60, {2001}, {9999}), knight(9999, 5, 6)},
              {knight(1006, 50, 40)});
    BattleResultDialog* result = dialog(201);
    ASSERT_NE(result, nullptr);
    press(result, "onLineUp");
    BattleCompare* compare = nullptr;
    for (unsigned i = 0; i < result->getChildrenCount(); ++i)
        if (!compare) compare = dynamic_cast<BattleCompare*>(result->getChildren()->objectAtIndex(i));
    ASSERT_NE(compare, nullptr);
    auto panelText = [&](bool upper, int tag) {
        return dynamic_cast<engine::CCLabelTTF*>(compare->getPanel(upper)->getChildByTag(tag))->getString();
    };
    EXPECT_STREQ(panelText(true, 1), "Aldric");
    EXPECT_STREQ(panelText(true, 3), "300") << "the upper side shows its attack";
    EXPECT_STREQ(panelText(true, 4), "2");
    EXPECT_STREQ(panelText(false, 3), "150") << "the lower side its defence";
    EXPECT_EQ(compare->getTable(true)->getContainer()->getChildrenCount(), 2u);

    // A side without attack goes below.
    setBattle(false, 0, 20, 100, 150, {}, {knight(1006, 50, 40)});
    BattleCompare* swapped = BattleCompare::create();
    ASSERT_NE(swapped, nullptr);
    EXPECT_STREQ(dynamic_cast<engine::CCLabelTTF*>(swapped->getPanel(true)->getChildByTag(1))->getString(),
                 "Bridge Troll");
    EXPECT_STREQ(dynamic_cast<engine::CCLabelTTF*>(swapped->getPanel(false)->getChildByTag(4))->getString(), "0");
}

}  // namespace
}  // namespace battle_test
