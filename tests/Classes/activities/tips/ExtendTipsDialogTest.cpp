#include <gtest/gtest.h>

#include <string>

#include "ExtendTipsDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/TipDialogTest.h"

using namespace engine;

namespace {

using ExtendTipsDialogTest = testsupport::TipDialogTest;

TEST_F(ExtendTipsDialogTest, SetIconTwiceReusesHolderAndBackground) {
    ExtendTipsDialog* dialog = ExtendTipsDialog::showWithInfo("mainresource/icon/item/5001.png", "a", "b");
    ASSERT_NE(dialog, nullptr);
    CCNode* holder = dialog->getIconSprite()->getChildByTag(BaseTipDialog::kIconHolderTag);
    CCSprite* bg = background(dialog);
    ASSERT_NE(holder, nullptr);
    dialog->setIcon("mainresource/icon/item/5002.png", 5);
    EXPECT_EQ(dialog->getIconSprite()->getChildByTag(BaseTipDialog::kIconHolderTag), holder);
    EXPECT_EQ(background(dialog), bg);
    EXPECT_EQ(dialog->getIconSprite()->getChildrenCount(), 1u);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_TRUE(showsFrame(bg, "card_bg_small_star5.png"));
    EXPECT_FLOAT_EQ(holder->getPositionX(), dialog->getIconSprite()->getContentSize().width / 2);
}

TEST_F(ExtendTipsDialogTest, ExtendTipWithNothingShowsEmptyTextsOnAThreeStarBackground) {
    ExtendTipsDialog* dialog = ExtendTipsDialog::showWithInfo(nullptr, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::string(dialog->getNameLabel()->getString()), "");
    EXPECT_EQ(std::string(dialog->getDescLabel()->getString()), "");
    EXPECT_TRUE(showsFrame(background(dialog), "card_bg_small_star3.png"));
}

TEST_F(ExtendTipsDialogTest, ExtendTipIsMadeOfTheItemInformationLayout) {
    EXPECT_NE(ExtendTipsDialog::showWithInfo("x", "y", "z"), nullptr);
}

}  // namespace
