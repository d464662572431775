// The shop as a player reaches it: from the home page through the main menu's shop button, its
// tabs, a purchase through the buy dialog that the demo world answers, the gold shortage dialog of a
// purchase the player cannot afford, the recharge dialog behind it and the VIP page it leads to.
#include <gtest/gtest.h>

#include "BuyItemPage.h"
#include "ComPurchaseDialog.h"
#include "DataManager.h"
#include "MainMenu.h"
#include "LoadingPage.h"
#include "RechargeDialog.h"
#include "SceneManager.h"
#include "ShopItemTableViewCell.h"
#include "ShopPage.h"
#include "SimpleAudioEngine.h"
#include "UIKit/UIAlertView.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCBOwner.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::UIDriver;
using namespace engine;

const int kShopButtonTag = 6;
// The demo player's gold for this test: two healing potions (10 each) and not one energy potion (20).
const uint32_t kGold = 25;

// The first node under the root, depth first, that matches.
template <class Node>
Node* findUnder(CCNode* root, const std::function<bool(Node*)>& match) {
    if (!root) return nullptr;
    if (auto* typed = dynamic_cast<Node*>(root))
        if (match(typed)) return typed;
    CCArray* children = root->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (Node* found = findUnder<Node>(static_cast<CCNode*>(children->objectAtIndex(i)), match)) return found;
    return nullptr;
}

template <class Node>
Node* findInScene(UIDriver& driver) {
    return findUnder<Node>(driver.runningScene(), [](Node* node) { return node->getParent() != nullptr; });
}

class ShopPageEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        out_base::Role& role = *world.world().state<brel::S2C_GetRole>().mutable_role();
        role.set_purchased_gold(kGold);
        role.set_presented_gold(0);
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        SceneManager::getInstance()->relogin(false);
        ASSERT_TRUE(testsupport::enterHomePage(driver, world.frameKey())) << driver.lastError();
        // The start-up notice's alert is answered, so touches reach the game.
        while (UIAlertView* alert = driver.visibleAlert())
            ASSERT_TRUE(driver.answerAlert(alert->buttonTitles().front())) << driver.lastError();
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    bool tapAndAwait(CCNode* node, const std::function<bool()>& condition, const std::string& awaited) {
        if (!driver.tap(node)) return false;
        return driver.stepUntil(condition, awaited);
    }
    std::vector<uint32_t> received() {
        std::vector<uint32_t> ids;
        for (const devserver::Frame& frame : world.server().game().received()) ids.push_back(frame.command);
        return ids;
    }
    bool receivedOne(uint32_t command) {
        const std::vector<uint32_t> ids = received();
        return std::find(ids.begin(), ids.end(), command) != ids.end();
    }
    ShopPage* shop() { return findInScene<ShopPage>(driver); }
    ShopItemTableViewCell* row(unsigned index) {
        ShopPage* page = shop();
        return page ? dynamic_cast<ShopItemTableViewCell*>(page->getTableView()->cellAtIndex(index)) : nullptr;
    }
    // The row is on the page, its slide-in over.
    static bool settled(ShopItemTableViewCell* cell) {
        return cell && cell->convertToWorldSpace(CCPointZero).x < 20.0f;
    }
    std::string heldOf(ShopItemTableViewCell* cell) {
        return UIDriver::labelText(cell ? cell->getNumNode()->getChildByTag(1) : nullptr);
    }
    CCNode* dialogMember(CCDialog* dialog, const char* name) {
        return dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable(name));
    }
    void shoot(const std::string& name) {
        const std::string shot = home.file("shots/" + name);
        ASSERT_TRUE(driver.saveFrame(shot)) << driver.lastError();
        EXPECT_TRUE(std::filesystem::exists(shot));
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(ShopPageEndToEndTest, ThePlayerBrowsesBuysRunsShortAndReachesRechargeAndVip) {
    CCNode* shopButton = findUnder<CCMenuItem>(findInScene<MainMenu>(driver),
                                               [](CCMenuItem* item) { return item->getTag() == kShopButtonTag; });
    ASSERT_NE(nullptr, shopButton);
    ASSERT_TRUE(tapAndAwait(
        shopButton, [&] { return scene() == "salespage" && shop(); }, "the shop"))
        << driver.lastError();

    // The box tab lists the sale items of tag 2, the gift tab those of tag 1.
    ASSERT_TRUE(driver.stepUntil([&] { return settled(row(0)); }, "the box rows")) << driver.lastError();
    EXPECT_EQ(ShopPage::kTabMenuIndexBox, shop()->getCurrentTab());
    EXPECT_EQ(2u, shop()->getItemList()->count());
    EXPECT_EQ("Healing Potion", UIDriver::labelText(row(0)->getNameLabel()));
    EXPECT_FALSE(row(0)->getNumNode()->isVisible());  // sale items show no held count
    shoot("shop_boxes.png");
    ASSERT_TRUE(tapAndAwait(
        shop()->getTabButton(ShopPage::kTabMenuIndexGift),
        [&] { return shop()->getCurrentTab() == ShopPage::kTabMenuIndexGift; }, "the gift tab"));
    ASSERT_TRUE(driver.stepUntil([&] { return settled(row(0)); }, "the gift rows")) << driver.lastError();
    EXPECT_EQ("Stamina Potion", UIDriver::labelText(row(0)->getNameLabel()));
    ASSERT_TRUE(tapAndAwait(
        shop()->getTabButton(ShopPage::kTabMenuIndexItem),
        [&] { return shop()->getCurrentTab() == ShopPage::kTabMenuIndexItem; }, "the item tab"));
    ASSERT_TRUE(driver.stepUntil([&] { return settled(row(0)) && settled(row(1)); }, "the item rows"))
        << driver.lastError();
    EXPECT_EQ("Healing Potion", UIDriver::labelText(row(0)->getNameLabel()));
    EXPECT_EQ("0", heldOf(row(0)));
    shoot("shop_items.png");

    // Two healing potions through the buy dialog: the world takes 20 gold and hands the potions.
    ASSERT_TRUE(tapAndAwait(
        row(0)->getBuyBtn(), [&] { return findInScene<BuyItemPage>(driver) != nullptr; }, "the buy dialog"))
        << driver.lastError();
    BuyItemPage* buy = findInScene<BuyItemPage>(driver);
    EXPECT_EQ(10u, buy->getUnitPrice());
    EXPECT_EQ(2, buy->getMaxAmount());  // 25 gold: two potions
    EXPECT_EQ(1, buy->getAmount());
    CCNode* plus = dialogMember(buy, "m_pIncreaseBtn");
    ASSERT_TRUE(driver.tap(plus)) << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    ASSERT_TRUE(driver.tap(plus)) << driver.lastError();  // the maximum holds it at two
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(2, buy->getAmount());
    EXPECT_EQ("10", UIDriver::labelText(dialogMember(buy, "m_pPriceLabel")));
    shoot("shop_buy_dialog.png");
    ASSERT_TRUE(tapAndAwait(
        dialogMember(buy, "m_pBuyBtn"),
        [&] { return DataManager::getInstance()->getItemCountByInfoId(5001) == 2 && heldOf(row(0)) == "2"; },
        "the bought potions"))
        << driver.lastError();
    EXPECT_TRUE(receivedOne(brel::ID_C2S_PurchaseItem));
    ASSERT_TRUE(driver.stepUntil([&] { return DataManager::getInstance()->getRoleInfo().purchased_gold == 5; },
                                 "the gold the world left"))
        << driver.lastError();
    EXPECT_EQ(nullptr, findInScene<BuyItemPage>(driver));

    // The reply's notification tips the purchase and takes the loading page away.
    ASSERT_TRUE(
        driver.stepUntil([&] { return driver.findByText("You bought Healing Potion") != nullptr; }, "the purchase tip"))
        << driver.lastError();
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());

    // An energy potion costs 20: the gold shortage dialog instead of the buy dialog.
    ASSERT_TRUE(tapAndAwait(
        row(1)->getBuyBtn(), [&] { return findInScene<ComPurchaseDialog>(driver) != nullptr; }, "the shortage dialog"))
        << driver.lastError();
    ComPurchaseDialog* shortage = findInScene<ComPurchaseDialog>(driver);
    EXPECT_EQ(4, shortage->getType());
    EXPECT_EQ(nullptr, findInScene<BuyItemPage>(driver));
    shoot("shop_gold_shortage.png");

    // Its purchase button opens the recharge dialog with the offers of the first store.
    ASSERT_TRUE(tapAndAwait(
        dialogMember(shortage, "m_pPurchaseBtn"), [&] { return findInScene<RechargeDialog>(driver) != nullptr; },
        "the recharge dialog"))
        << driver.lastError();
    RechargeDialog* recharge = findInScene<RechargeDialog>(driver);
    ASSERT_EQ(3u, recharge->getRechargeList()->count());
    CCLabelTTF* price = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            price = findUnder<CCLabelTTF>(recharge,
                                          [&](CCLabelTTF* label) { return UIDriver::labelText(label) == "6 CNY"; });
            return price != nullptr;
        },
        "the first offer's price"))
        << driver.lastError();
    shoot("recharge_dialog.png");

    // The native back-end takes no payments: the offer's button says so and nothing is paid.
    CCMenuItem* offer = findUnder<CCMenuItem>(recharge, [](CCMenuItem* item) { return item->getUserObject(); });
    ASSERT_NE(nullptr, offer);
    ASSERT_TRUE(tapAndAwait(
        offer, [&] { return driver.findByText("Recharge is not available here") != nullptr; }, "the recharge tip"))
        << driver.lastError();

    // The VIP link switches to the VIP page.
    ASSERT_TRUE(tapAndAwait(
        dialogMember(recharge, "m_pVipBtn"), [&] { return scene() == "vip_main_page"; }, "the VIP page"))
        << driver.lastError();
    shoot("vip_main_page.png");

    // Back home through the main menu, the bar shows the gold the world left.
    auto* homeButton = dynamic_cast<CCMenuItem*>(driver.findByMember("m_pHomeBtn"));
    ASSERT_NE(nullptr, homeButton);
    homeButton->activate();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "the home page")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(driver.findByMember("gold")) == "5"; },
                                 "the gold on the bar"))
        << driver.lastError();
}

}  // namespace
