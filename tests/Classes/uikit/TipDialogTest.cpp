#include <gtest/gtest.h>

#include <string>

#include "CoreTableRecords.h"
#include "ItemTipDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/TipDialogTest.h"

using namespace engine;

namespace {

using TipDialogTest = testsupport::TipDialogTest;

TEST_F(TipDialogTest, ItemTipShowsTheItemAndEachClosesWithItsOwnButton) {
    GameItemCfg* item = GameItemCfg::create();
    item->name = "Healing Potion";
    item->comment = "Heals a little.";
    item->icon_path = "mainresource/icon/item/5001.png";
    ItemTipDialog* first = ItemTipDialog::showWithItem(item);
    ItemTipDialog* second = ItemTipDialog::showWithItem(item);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(std::string(first->getNameLabel()->getString()), "Healing Potion");
    EXPECT_EQ(std::string(first->getDescLabel()->getString()), "Heals a little.");
    EXPECT_TRUE(showsFrame(background(first), "card_bg_small_star3.png"));
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    close(first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), scene);
    close(second);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(ItemTipDialog::showWithItem(nullptr), nullptr);
}

TEST_F(TipDialogTest, LayoutsWithoutTheMembersGiveNoDialog) {
    EXPECT_EQ(ItemTipDialog::createWithCCBI("ui_ccb/no_such_tip.ccbi"), nullptr);
    // The strengthen skills' tip: no name or icon.
    EXPECT_EQ(ItemTipDialog::createWithCCBI("stre_skill_tip_dialog.ccbi"), nullptr) << "no name or icon";
    EXPECT_NE(ItemTipDialog::createWithCCBI(BaseTipDialog::itemInfoFile()), nullptr);
}

}  // namespace
