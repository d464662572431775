// The bag reached as a player reaches it: the main menu's bag button, the knight tab with the
// line-up first, a bag knight traded in for fragments through the question, the empty book tab
// with its text, and a knight's strengthen button leading to the strengthen page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BagListTableViewCell.h"
#include "CardInfo.h"
#include "DataManager.h"
#include "PackagePage.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "StrengthenPage.h"
#include "UIKit/UIAlertView.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"

namespace {

using testsupport::UIDriver;

class PackagePageEndToEndTest : public testsupport::HomePageTest {
protected:
    BagListTableViewCell* row(PackagePage* bag, unsigned index) {
        return dynamic_cast<BagListTableViewCell*>(bag->getTableView()->cellAtIndex(index));
    }
    // Rows slide in as the list enters; a row is tapped once it has stood in place a few frames.
    bool awaitStill(engine::CCNode* cell) {
        int stillFrames = 0;
        return cell &&
               driver.stepUntil([&] { return (stillFrames = cell->getPositionX() == 0.0f ? stillFrames + 1 : 0) > 5; },
                                "the row to stand still");
    }
};

TEST_F(PackagePageEndToEndTest, TheBagListsTradesAndLeadsToStrengthening) {
    // The main menu's bag button sits beside the jianghu button (tag 3 of the same menu).
    engine::CCNode* jianghu = driver.findByMember("m_pJianghuBtn");
    ASSERT_NE(jianghu, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(jianghu->getParent()->getChildByTag(3))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "packagepage" && mainLayer<PackagePage>(); }, "the bag"))
        << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("packagepage"));
    PackagePage* bag = mainLayer<PackagePage>();

    // The line-up's knights in slot order, then the bag's, strongest first.
    const char* const names[] = {"Arthur LV 12", "Lancelot LV 10", "Gawain LV 8", "Tristan LV 1", "Percival LV 1"};
    ASSERT_EQ(bag->getCardList()->count(), 5u);
    for (unsigned i = 0; i < 5; ++i) {
        BagListTableViewCell* cell = row(bag, i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(UIDriver::labelText(cell->getNameLevelLabel()), names[i]);
        EXPECT_EQ(cell->getCardStatus()->isVisible(), i < 3) << names[i];
        EXPECT_TRUE(cell->getStrengthenButton()->isVisible()) << names[i];
        EXPECT_FALSE(cell->getReincarnateButton()->isVisible()) << names[i];
    }
    // Gawain has three stars but stands in the line-up; Tristan has five: neither trades. Percival does.
    EXPECT_FALSE(row(bag, 2)->getExchangeButton()->isVisible());
    EXPECT_FALSE(row(bag, 3)->getExchangeButton()->isVisible());
    EXPECT_TRUE(row(bag, 4)->getExchangeButton()->isVisible());
    shoot("packagepage.png");

    ASSERT_TRUE(awaitStill(row(bag, 4))) << driver.lastError();
    ASSERT_TRUE(driver.tap(row(bag, 4)->getExchangeButton())) << driver.lastError();
    engine::CCNode* ok = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (ok = driver.findByMember("m_pLeftBtn")) && ok->isVisible(); },
                                 "the trade question"))
        << driver.lastError();
    ASSERT_TRUE(driver.tap(ok)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return bag->getCardList()->count() == 4u; }, "Percival traded in"))
        << driver.lastError();
    EXPECT_TRUE(receivedOne(brel::ID_C2S_ExchangeFragment));
    EXPECT_EQ(DataManager::getInstance()->findKnightById(4), nullptr);
    EXPECT_EQ(world.world().state<brel::S2C_GetCard>().unequipped_knight_size(), 1);

    // The book tab is empty: its text and the forward button show.
    ASSERT_TRUE(driver.tap(bag->getTabButton(PackagePage::kTabMenuIndexBook))) << driver.lastError();
    EXPECT_EQ(bag->getCurrentTab(), PackagePage::kTabMenuIndexBook);
    EXPECT_EQ(bag->getCardList()->count(), 0u);
    EXPECT_TRUE(bag->getLabelDesc()->isVisible());
    EXPECT_EQ(UIDriver::labelText(bag->getLabelDesc()), "No books in the bag");
    EXPECT_TRUE(bag->getArrowForwardButton()->isVisible());
    shoot("packagepage_books.png");

    // The weapon tab: the worn Short Sword first, then the bag's Knight's Blade; its strengthen button
    // opens the strengthen page with the blade as target.
    ASSERT_TRUE(driver.tap(bag->getTabButton(PackagePage::kTabMenuIndexWeapon))) << driver.lastError();
    ASSERT_EQ(bag->getCardList()->count(), 2u);
    EXPECT_EQ(UIDriver::labelText(row(bag, 0)->getNameLevelLabel()), "Short Sword LV 3");
    EXPECT_TRUE(row(bag, 0)->getCardStatus()->isVisible());
    EXPECT_EQ(UIDriver::labelText(row(bag, 1)->getNameLevelLabel()), "Knight's Blade LV 1");
    ASSERT_TRUE(awaitStill(row(bag, 1))) << driver.lastError();
    ASSERT_TRUE(driver.tap(row(bag, 1)->getStrengthenButton())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "strengthenpage" && mainLayer<StrengthenPage>(); },
                                 "the strengthen page"))
        << driver.lastError();
    ASSERT_NE(mainLayer<StrengthenPage>()->getTarget(), nullptr);
    EXPECT_EQ(mainLayer<StrengthenPage>()->getTarget()->id, 13u);
    // Weapons, armour and horses of the bag are its materials; the blade itself is not.
    EXPECT_EQ(mainLayer<StrengthenPage>()->getMaterialList()->count(), 0u);
}

}  // namespace
