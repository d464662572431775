#include <gtest/gtest.h>

#include <string>

#include "AreanAwardConfigTable.h"
#include "CCDirector.h"
#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "ExtendTipsDialog.h"
#include "ItemTipDialog.h"
#include "StrenSkillTipDialog.h"
#include "StrengthenSkillConfig.h"
#include "TreasureBoxTip.h"
#include "cocoa/CCAutoreleasePool.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/TempTable.h"
#include "tools/CCBOwner.h"

using namespace engine;

namespace {

class TipDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCPoolManager::sharedPoolManager()->push();
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        scene = CCScene::create();
        director->runWithScene(scene);
        director->mainLoop();
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_common.plist");
    }
    void TearDown() override {
        if (director) {
            testsupport::finishImageLoads(director);
            director->end();
            director->mainLoop();
        }
        CCPoolManager::sharedPoolManager()->pop();
    }
    static void close(BaseTipDialog* dialog) {
        CCMenuItem* item = dynamic_cast<CCMenuItem*>(dialog->getCCBOwner()->getMemberVariable("m_pCloseBtn"));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    static CCSprite* background(BaseTipDialog* dialog) {
        CCNode* holder = dialog->getIconSprite()->getChildByTag(BaseTipDialog::kIconHolderTag);
        return holder ? dynamic_cast<CCSprite*>(holder->getChildByTag(BaseTipDialog::kIconBackgroundTag)) : nullptr;
    }
    static bool showsFrame(CCSprite* sprite, const char* name) {
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
        return sprite && frame && sprite->isFrameDisplayed(frame);
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    CCScene* scene = nullptr;
};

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

TEST_F(TipDialogTest, SetIconTwiceReusesHolderAndBackground) {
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

TEST_F(TipDialogTest, ExtendTipWithNothingShowsEmptyTextsOnAThreeStarBackground) {
    ExtendTipsDialog* dialog = ExtendTipsDialog::showWithInfo(nullptr, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::string(dialog->getNameLabel()->getString()), "");
    EXPECT_EQ(std::string(dialog->getDescLabel()->getString()), "");
    EXPECT_TRUE(showsFrame(background(dialog), "card_bg_small_star3.png"));
}

TEST_F(TipDialogTest, TreasureBoxShowsTheAwardAndMovesItsIcon) {
    TreasureBoxTip* tip = TreasureBoxTip::createWithCCBI(BaseTipDialog::itemInfoFile());
    ASSERT_NE(tip, nullptr);
    qorv::ArenaAwardCfg award;
    award.name = "Bronze box";
    award.comment = "Ranks 11-50";
    tip->setAward(&award);
    tip->setAward(nullptr);
    EXPECT_EQ(std::string(tip->getNameLabel()->getString()), "Bronze box");
    EXPECT_EQ(std::string(tip->getDescLabel()->getString()), "Ranks 11-50");
    EXPECT_TRUE(showsFrame(tip->getIconSprite(), "arena_wealth_box.png"));
    const CCPoint before = tip->getIconPosition();
    tip->setIconPosition(CCPoint(before.x, before.y - 15));
    EXPECT_FLOAT_EQ(tip->getIconPosition().y, before.y - 15);
}

TEST_F(TipDialogTest, StrengthenSkillsShowTheirNamesOrEmptyLines) {
    loadTempTable({{{"id", "301"}, {"name", "Iron Will"}}, {{"id", "302"}, {"name", "Swift Blade"}}},
                  [](const std::string& path) { return StrengthenSkillConfig::getInstance()->load(path); });
    StrenSkillTipDialog* tip = StrenSkillTipDialog::createWithCCBI(StrenSkillTipDialog::layoutFile());
    ASSERT_NE(tip, nullptr);
    HeroCfg hero;
    hero.stren_skill_1 = 301;
    hero.stren_skill_2 = 0;
    hero.stren_skill_3 = 302;
    CardInfo card;
    card.cfg = &hero;
    tip->setCard(&card);
    card.cfg = nullptr;
    EXPECT_EQ(std::string(tip->getSkillLabel(1)->getString()), "Iron Will");
    EXPECT_EQ(std::string(tip->getSkillLabel(2)->getString()), "");
    EXPECT_EQ(std::string(tip->getSkillLabel(3)->getString()), "Swift Blade");
}

TEST_F(TipDialogTest, LayoutsWithoutTheMembersGiveNoDialog) {
    EXPECT_EQ(ItemTipDialog::createWithCCBI("ui_ccb/no_such_tip.ccbi"), nullptr);
    EXPECT_EQ(ItemTipDialog::createWithCCBI(StrenSkillTipDialog::layoutFile()), nullptr) << "no name or icon";
    EXPECT_EQ(StrenSkillTipDialog::createWithCCBI(BaseTipDialog::itemInfoFile()), nullptr) << "no skill lines";
    EXPECT_NE(ExtendTipsDialog::showWithInfo("x", "y", "z"), nullptr);
}

}  // namespace
