// The bag reached as a player reaches it: the main menu's bag button, the knight tab with the
// line-up first, a bag knight traded in for fragments through the question, the empty book tab
// with its text, and a knight's strengthen button leading to the strengthen page, also while the
// server's notice passes over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BagListTableViewCell.h"
#include "CardInfo.h"
#include "DataManager.h"
#include "PackagePage.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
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
#include "testsupport/RowButtonProbe.h"
#include "testsupport/LayoutCheckPages.h"
#include "testsupport/ServerNoticePush.h"
#include "testsupport/UIDriver.h"
#include "tools/CCHtmlTTF.h"

namespace {

using testsupport::UIDriver;

class PackagePageEndToEndTest : public testsupport::HomePageTest {
protected:
    BagListTableViewCell* row(PackagePage* bag, unsigned index) {
        return dynamic_cast<BagListTableViewCell*>(bag->getTableView()->cellAtIndex(index));
    }
    // The bag opened by the main menu's bag button, which sits beside the jianghu button (tag 3 of
    // the same menu).
    PackagePage* openBag() {
        engine::CCNode* jianghu = driver.findByMember("m_pJianghuBtn");
        if (!jianghu || !driver.tap(jianghu->getParent()->getChildByTag(3)) ||
            !driver.stepUntil([&] { return scene() == "packagepage" && mainLayer<PackagePage>(); }, "the bag"))
            return nullptr;
        return mainLayer<PackagePage>();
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
    PackagePage* bag = openBag();
    ASSERT_NE(bag, nullptr) << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("packagepage"));

    // The line-up's knights in slot order, then the bag's, strongest first.
    // The one-star Bors comes last, below the list's end.
    const char* const names[] = {"Arthur LV 12", "Lancelot LV 10", "Gawain LV 8", "Tristan LV 1", "Percival LV 1"};
    ASSERT_EQ(bag->getCardList()->count(), 6u);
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

    // Percival's row stands below the list's end: scrolled up to it as a player scrolls.
    ASSERT_TRUE(driver.scrollUntilShown(bag->getTableView(), engine::CCPoint(0, 120), [&]() -> engine::CCNode* {
        return row(bag, 4) ? row(bag, 4)->getExchangeButton() : nullptr;
    })) << driver.lastError();
    ASSERT_TRUE(awaitStill(row(bag, 4))) << driver.lastError();
    ASSERT_TRUE(driver.tap(row(bag, 4)->getExchangeButton())) << driver.lastError();
    engine::CCNode* ok = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (ok = driver.findByMember("m_pLeftBtn")) && ok->isVisible(); },
                                 "the trade question"))
        << driver.lastError();
    // The four-star Percival trades for fragments of the star above his.
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("m_pMessage")),
              "Trade this card in for 5-star fragments (knight of Shu)? It is still below level 10.");
    ASSERT_TRUE(driver.tap(ok)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return bag->getCardList()->count() == 5u; }, "Percival traded in"))
        << driver.lastError();
    EXPECT_TRUE(receivedOne(brel::ID_C2S_ExchangeFragment));
    EXPECT_EQ(DataManager::getInstance()->findKnightById(4), nullptr);
    EXPECT_EQ(world.world().state<brel::S2C_GetCard>().unequipped_knight_size(), 2);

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

// The banner of the server's notices shows over the bag with its band across the first row's
// strengthen button and its words running over it: the button still takes the player's tap and
// opens the strengthen page with that knight, as it does with no notice up.
TEST_F(PackagePageEndToEndTest, ANoticePassingOverTheStrengthenButtonLeavesItToTheTap) {
    PackagePage* bag = openBag();
    ASSERT_NE(bag, nullptr) << driver.lastError();
    testsupport::awaitPassingOverlays(driver);
    BagListTableViewCell* arthur = row(bag, 0);
    ASSERT_NE(arthur, nullptr);
    ASSERT_EQ(UIDriver::labelText(arthur->getNameLevelLabel()), "Arthur LV 12");
    ASSERT_TRUE(awaitStill(arthur)) << driver.lastError();
    engine::CCNode* button = arthur->getStrengthenButton();

    testsupport::pushServerNotice("The demo realm opens its gates: collect the gift in your mailbox!");
    ServerNoticeInfo* banner = nullptr;
    auto boxOf = [](engine::CCNode* node) {
        const engine::CCPoint origin = node->convertToWorldSpace(engine::CCPointZero);
        return engine::CCRect(origin.x, origin.y, node->getContentSize().width, node->getContentSize().height);
    };
    const engine::CCRect buttonBox = boxOf(button);
    const engine::CCPoint middle(buttonBox.origin.x + buttonBox.size.width / 2,
                                 buttonBox.origin.y + buttonBox.size.height / 2);
    // The page keeps the banner's band clear, so the banner is laid over the button's row here to
    // see that it takes no touch. The words come in from the banner's right end: they run over the
    // button once they have passed its middle.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            banner = dynamic_cast<ServerNoticeInfo*>(driver.runningScene()->getChildByTag(ServerNoticeInfo::kSceneTag));
            if (banner) banner->setPositionY(middle.y);
            const engine::CCRect words = banner ? boxOf(banner->getLabel()) : engine::CCRect();
            return banner && words.getMinX() < middle.x && words.getMaxX() > middle.x;
        },
        "the notice's words over the button"))
        << driver.lastError();
    ASSERT_TRUE(banner->boundingBox().containsPoint(middle)) << middle.x << "," << middle.y;
    EXPECT_GT(driver.presentedPixelsOver(button, 0xffffff), 20);  // the words drawn over it
    shoot("packagepage_under_a_notice.png");

    ASSERT_TRUE(driver.tap(button)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "strengthenpage" && mainLayer<StrengthenPage>(); },
                                 "the strengthen page"))
        << driver.lastError();
    ASSERT_NE(mainLayer<StrengthenPage>()->getTarget(), nullptr);
    EXPECT_EQ(mainLayer<StrengthenPage>()->getTarget()->id, 1u);
}

// A tap beside the list, on a part of a row button that lies outside it, reaches no row.
TEST_F(PackagePageEndToEndTest, ATapBesideTheListReachesNoRowButton) {
    PackagePage* bag = openBag();
    ASSERT_NE(bag, nullptr) << driver.lastError();
    ASSERT_TRUE(awaitStill(row(bag, 0))) << driver.lastError();
    testsupport::RowButtonProbe probe;
    std::string fault;
    EXPECT_TRUE(probe.tapBesideTheList(
        driver, bag->getTableView(), [&] { return scene() == "packagepage"; }, fault))
        << fault;
}

}  // namespace
