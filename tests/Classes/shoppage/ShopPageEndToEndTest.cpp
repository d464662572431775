// The shop as a player reaches it: from the home page through the main menu's shop button, its
// tabs, a purchase through the buy dialog that the demo world answers, the gold shortage dialog of a
// purchase the player cannot afford, the recharge dialog behind it with its rules and the VIP page it
// leads to; the lottery tab's draws; the first-charge offer.
#include <gtest/gtest.h>

#include "BuyItemPage.h"
#include "ChangeNameDialog.h"
#include "ChargeRuleDialog.h"
#include "ActivityConfigTable.h"
#include "ComPurchaseDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "FirstChargeDialog.h"
#include "ItemTipDialog.h"
#include "MainMenu.h"
#include "NoticeDataManager.h"
#include "NoticePage.h"
#include "LoadingPage.h"
#include "NotificationManager.h"
#include "RechargeDialog.h"
#include "SceneManager.h"
#include "ScrollCardInfoDialog.h"
#include "SeptDonateDialog.h"
#include "ShopItemTableViewCell.h"
#include "ShopLotteryPage.h"
#include "ShopPage.h"
#include "UserInfo.h"
#include "tools/CCProgress.h"
#include "testsupport/InfoBarText.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/ActivityLists.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/RowButtonProbe.h"
#include "testsupport/UIDriver.h"
#include "tools/CCBOwner.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTimerLabelTTF.h"

#include <algorithm>
#include <cmath>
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

class ShopPageEndToEndTest : public testsupport::HomePageTest {
protected:
    void prepareWorld() override {
        devserver::World& demo = world.world();
        out_base::Role& role = *demo.state<brel::S2C_GetRole>().mutable_role();
        role.set_purchased_gold(kGold);
        role.set_presented_gold(0);
    }

    ShopPage* shop() { return findInScene<ShopPage>(); }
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
    CCNode* dialogMember(CCDialog* dialog, const char* name) { return driver.findByMemberUnder(dialog, name); }
    // A tab of the shop, its first row settled.
    bool openTab(int tab) {
        return tapAndAwait(
                   shop()->getTabButton(tab), [&] { return shop()->getCurrentTab() == tab; }, "the tab") &&
               driver.stepUntil([&] { return settled(row(0)); }, "the tab's rows");
    }
    // Through the main menu's shop button to the shop.
    void openShop() {
        CCNode* shopButton = findUnder<CCMenuItem>(findInScene<MainMenu>(),
                                                   [](CCMenuItem* item) { return item->getTag() == kShopButtonTag; });
        ASSERT_NE(nullptr, shopButton);
        ASSERT_TRUE(tapAndAwait(
            shopButton, [&] { return scene() == "salespage" && shop(); }, "the shop"))
            << driver.lastError();
    }
};

// The recharge button's gift flag, reached by the main menu's shop button on the window, sits on the
// button's corner through its wiggles: always on the screen, over no more than a corner of the button.
TEST_F(ShopPageEndToEndTest, TheGiftFlagWigglesOnTheRechargeButtonsCornerOnTheScreen) {
    CCNode* shopButton = findUnder<CCMenuItem>(findInScene<MainMenu>(),
                                               [](CCMenuItem* item) { return item->getTag() == kShopButtonTag; });
    ASSERT_TRUE(driver.tapOnWindow(shopButton)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "salespage" && shop(); }, "the shop")) << driver.lastError();
    CCNode* flag = driver.findByMember("m_pFlagRechargeGift");
    CCNode* charge = driver.findByMember("m_pChargeBtn");
    ASSERT_TRUE(flag && charge);
    ASSERT_TRUE(UIDriver::isShown(flag));
    float turned = 0;
    // The flag wiggles after four seconds at rest.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        ASSERT_TRUE(driver.step());
        turned = std::max(turned, std::abs(flag->getRotation()));
        ASSERT_EQ("", testsupport::LayoutCheck::badgeCornerFault(flag, charge));
    }
    EXPECT_GT(turned, 20) << "the flag wiggled";
}

// The player holds three healing potions, which the box tab's healing potion gives.
class ShopHeldPotionsEndToEndTest : public ShopPageEndToEndTest {
protected:
    void prepareWorld() override {
        ShopPageEndToEndTest::prepareWorld();
        out_base::Item* potions = world.world().state<brel::S2C_GetItem>().add_item();
        potions->set_id(90);
        potions->set_stack_size(3);
        potions->set_item_info_id(5001);
    }
};

// A sale row's buy dialog counts what the row gives, the potions the player holds.
TEST_F(ShopHeldPotionsEndToEndTest, ASaleRowsBuyDialogCountsTheItemItGives) {
    openShop();
    ASSERT_TRUE(driver.stepUntil([&] { return settled(row(0)); }, "the box rows")) << driver.lastError();
    ASSERT_EQ("Healing Potion", UIDriver::labelText(row(0)->getNameLabel()));
    ASSERT_TRUE(tapAndAwait(
        row(0)->getBuyBtn(), [&] { return findInScene<BuyItemPage>() != nullptr; }, "the buy dialog"))
        << driver.lastError();
    EXPECT_EQ("3", UIDriver::labelText(dialogMember(findInScene<BuyItemPage>(), "m_pLabelItemAmount")));
    ASSERT_TRUE(driver.step(30));
    shoot("shop_sale_buy_dialog.png");
}

TEST_F(ShopPageEndToEndTest, ThePlayerBrowsesBuysRunsShortAndReachesRechargeAndVip) {
    openShop();

    // The box tab lists the sale items of tag 2, the gift tab those of tag 1.
    ASSERT_TRUE(driver.stepUntil([&] { return settled(row(0)); }, "the box rows")) << driver.lastError();
    EXPECT_EQ(ShopPage::kTabMenuIndexBox, shop()->getCurrentTab());
    EXPECT_EQ(2u, shop()->getItemList()->count());
    EXPECT_EQ("Healing Potion", UIDriver::labelText(row(0)->getNameLabel()));
    EXPECT_FALSE(row(0)->getNumNode()->isVisible());  // sale items show no held count
    shoot("shop_boxes.png");
    ASSERT_TRUE(openTab(ShopPage::kTabMenuIndexGift)) << driver.lastError();
    EXPECT_EQ("Stamina Potion", UIDriver::labelText(row(0)->getNameLabel()));
    ASSERT_TRUE(openTab(ShopPage::kTabMenuIndexItem)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return settled(row(1)); }, "the item rows")) << driver.lastError();
    EXPECT_EQ("Healing Potion", UIDriver::labelText(row(0)->getNameLabel()));
    EXPECT_EQ("0", heldOf(row(0)));
    shoot("shop_items.png");

    // Two healing potions through the buy dialog: the world takes 20 gold and hands the potions.
    ASSERT_TRUE(tapAndAwait(
        row(0)->getBuyBtn(), [&] { return findInScene<BuyItemPage>() != nullptr; }, "the buy dialog"))
        << driver.lastError();
    BuyItemPage* buy = findInScene<BuyItemPage>();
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
    EXPECT_EQ(nullptr, findInScene<BuyItemPage>());

    // The reply's notification tips the purchase and takes the loading page away.
    ASSERT_TRUE(
        driver.stepUntil([&] { return driver.findByText("You bought Healing Potion") != nullptr; }, "the purchase tip"))
        << driver.lastError();
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());

    // An energy potion costs 20: the gold shortage dialog instead of the buy dialog.
    ASSERT_TRUE(tapAndAwait(
        row(1)->getBuyBtn(), [&] { return findInScene<ComPurchaseDialog>() != nullptr; }, "the shortage dialog"))
        << driver.lastError();
    ComPurchaseDialog* shortage = findInScene<ComPurchaseDialog>();
    EXPECT_EQ(4, shortage->getType());
    EXPECT_EQ(nullptr, findInScene<BuyItemPage>());
    shoot("shop_gold_shortage.png");

    // Its purchase button opens the recharge dialog with the offers of the first store.
    ASSERT_TRUE(tapAndAwait(
        dialogMember(shortage, "m_pPurchaseBtn"), [&] { return findInScene<RechargeDialog>() != nullptr; },
        "the recharge dialog"))
        << driver.lastError();
    RechargeDialog* recharge = findInScene<RechargeDialog>();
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
    ASSERT_TRUE(tapMember("m_pHomeBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "the home page")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(driver.findByMember("gold")) == "5"; },
                                 "the gold on the bar"))
        << driver.lastError();
}

// The item tab's rename card and donation scroll, which the demo player holds: below their levels
// they tip the level, above it they open the rename dialog and the clan's donations. Neither sends
// anything of its own.
class ShopItemUseEndToEndTest : public ShopPageEndToEndTest {
protected:
    static constexpr int kRenameCard = 3003;
    static constexpr int kDonationScroll = 3015;
    static constexpr float kRowHeight = 262;
    // Strokes enough to go through the whole item list.
    static constexpr int kStrokes = 20;
    // The row of a config id, scrolled onto the page by strokes up the list.
    ShopItemTableViewCell* rowOfItem(int itemId) {
        CCArray* items = shop()->getItemList();
        unsigned index = 0;
        while (index < items->count() && static_cast<GameItemCfg*>(items->objectAtIndex(index))->id != itemId) ++index;
        if (index == items->count()) return nullptr;
        auto useButton = [&] {
            ShopItemTableViewCell* cell = row(index);
            return cell ? static_cast<CCNode*>(cell->getUseBtn()) : nullptr;
        };
        const bool shown =
            driver.scrollUntilShown(shop()->getTableView(), CCPoint(0, kRowHeight * 1.5f), useButton, kStrokes);
        return shown ? row(index) : nullptr;
    }
    bool use(int itemId) {
        ShopItemTableViewCell* cell = rowOfItem(itemId);
        return cell && driver.tap(cell->getUseBtn()) && driver.step(2);
    }
};

TEST_F(ShopItemUseEndToEndTest, BelowTheirLevelsTheRenameCardAndTheDonationScrollTipTheLevel) {
    openShop();
    ASSERT_TRUE(openTab(ShopPage::kTabMenuIndexItem)) << driver.lastError();
    ASSERT_TRUE(use(kRenameCard)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("Level 50 to rename") != nullptr; }, "the tip"))
        << driver.lastError();
    EXPECT_EQ(nullptr, findInScene<ChangeNameDialog>());
    ASSERT_TRUE(use(kDonationScroll)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("40 to open the clans") != nullptr; }, "the tip"))
        << driver.lastError();
    EXPECT_EQ(nullptr, findInScene<SeptDonateDialog>());
    EXPECT_EQ(0u, receivedCount(brel::ID_C2S_UseItem));
}

class ShopItemUseAtFiftyEndToEndTest : public ShopItemUseEndToEndTest {
protected:
    void prepareWorld() override {
        ShopItemUseEndToEndTest::prepareWorld();
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(50);
    }
};

TEST_F(ShopItemUseAtFiftyEndToEndTest, TheRenameCardOpensTheRenameDialogAndTheScrollTheClansDonations) {
    openShop();
    ASSERT_TRUE(openTab(ShopPage::kTabMenuIndexItem)) << driver.lastError();
    ASSERT_TRUE(use(kRenameCard)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ChangeNameDialog>() != nullptr; }, "the rename dialog"))
        << driver.lastError();
    shoot("shop_rename_dialog.png");
    ASSERT_TRUE(tapAndAwait(
        driver.findByMemberUnder(findInScene<ChangeNameDialog>(), "m_pCloseBtn"),
        [&] { return findInScene<ChangeNameDialog>() == nullptr; }, "the rename dialog closed"))
        << driver.lastError();

    ASSERT_TRUE(use(kDonationScroll)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<SeptDonateDialog>() != nullptr; }, "the donations"))
        << driver.lastError();
    shoot("shop_clan_donation.png");
    EXPECT_EQ(0u, receivedCount(brel::ID_C2S_UseItem));
}

// The player is out of energy and holds an energy potion.
class ShopPotionUseEndToEndTest : public ShopItemUseEndToEndTest {
protected:
    static constexpr int kEnergyPotion = 5002;
    void prepareWorld() override {
        ShopItemUseEndToEndTest::prepareWorld();
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_energy(0);
        out_base::Item* potion = world.world().state<brel::S2C_GetItem>().add_item();
        potion->set_id(91);
        potion->set_stack_size(1);
        potion->set_item_info_id(kEnergyPotion);
    }
    std::string energyBar() {
        UserInfo* bar = testsupport::infoBar(driver);
        auto* energy = bar ? dynamic_cast<CCProgress*>(driver.findByMemberUnder(bar, "energy")) : nullptr;
        return energy ? testsupport::UIDriver::labelText(energy->getLabel()) : "";
    }
};

// The potion's use gives what its description says: the shop tells it used, and the home page's bar
// shows the energy it restored.
TEST_F(ShopPotionUseEndToEndTest, AnEnergyPotionRestoresTheEnergyTheHomePageShows) {
    ASSERT_EQ(energyBar().rfind("0/", 0), 0u) << energyBar();
    openShop();
    ASSERT_TRUE(openTab(ShopPage::kTabMenuIndexItem)) << driver.lastError();
    ASSERT_TRUE(use(kEnergyPotion)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("You used Energy Potion") != nullptr; }, "the tip"))
        << driver.lastError();
    EXPECT_EQ(DataManager::getInstance()->getItemCountByInfoId(kEnergyPotion), 0);
    ASSERT_TRUE(tapMember("m_pHomeBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "the home page")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return energyBar().rfind("10/", 0) == 0; }, "the energy restored"))
        << energyBar();
}

// The lottery with 58 gold: enough for the bronze and the silver draw, not for the gold one.
class ShopLotteryEndToEndTest : public ShopPageEndToEndTest {
protected:
    static constexpr uint32_t kLotteryGold = 58;
    void prepareWorld() override {
        devserver::World& demo = world.world();
        out_base::Role& role = *demo.state<brel::S2C_GetRole>().mutable_role();
        role.set_purchased_gold(kLotteryGold);
        role.set_presented_gold(0);
    }
    ShopLotteryPage* lottery() { return findInScene<ShopLotteryPage>(); }
    CCMenuItem* drawButton(int k) {
        return findUnder<CCMenuItem>(lottery(), [k](CCMenuItem* item) { return item->getTag() == k; });
    }
    CCNode* slotChild(int k, int tag) { return lottery()->getSlot(k)->getChildByTag(tag); }
    bool settledLottery() { return lottery() && !LoadingPage::getInstance()->isShown(); }
    // A tap once the award scene takes one, and the shop again.
    bool leaveAwardScene() {
        return driver.stepUntil(
            [&] {
                if (scene() == "awardscene") driver.tapOnWindowAt(CCPoint(320, 480));
                return scene() == "salespage" && lottery() != nullptr;
            },
            "the shop after the award", 900);
    }
};

TEST_F(ShopLotteryEndToEndTest, ThePlayerDrawsFreeThenForGoldThenRunsShort) {
    openShop();
    ASSERT_TRUE(tapAndAwait(
        shop()->getTabButton(ShopPage::kTabMenuIndexLottery),
        [&] { return receivedOne(brel::ID_C2S_LoginReward) && settledLottery() && lottery()->getTimer() == 3; },
        "the lottery's slots"))
        << driver.lastError();
    EXPECT_EQ(0u, shop()->getItemList()->count());
    // Every slot is free: its label shows, its countdown and cover do not; the bronze slot counts the
    // day's free draws; the third slot's status is 0.
    EXPECT_EQ("Free draws 3/5", UIDriver::labelText(slotChild(1, 6)));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(slotChild(k, 6)->isVisible());
        EXPECT_FALSE(slotChild(k, 3)->isVisible());
        EXPECT_FALSE(slotChild(k, 4)->isVisible());
        EXPECT_EQ(k == 3, slotChild(k, 8)->isVisible());
    }
    // 58 gold: the hints of the bronze (8) and silver (58) slots pulse, the gold slot's (268) is hidden.
    EXPECT_TRUE(slotChild(1, 9)->isVisible());
    EXPECT_TRUE(slotChild(2, 9)->isVisible());
    EXPECT_NE(nullptr, slotChild(2, 9)->getActionByTag(1));
    EXPECT_FALSE(slotChild(3, 9)->isVisible());
    shoot("shop_lottery.png");

    // A free silver draw: the world hands a potion, shown in the award scene that a tap takes away,
    // and starts the slot's day of cool-down.
    ASSERT_TRUE(tapAndAwait(
        drawButton(2), [&] { return scene() == "awardscene"; }, "the award scene"))
        << driver.lastError();
    ASSERT_TRUE(leaveAwardScene()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return settledLottery() && lottery()->getCooldown(2) > 0 && receivedCount(brel::ID_C2S_LoginReward) >= 2;
        },
        "the silver slot cooling down"))
        << driver.lastError();
    EXPECT_EQ(1u, receivedCount(brel::ID_C2S_LoginRewardBranch));
    EXPECT_EQ(1, DataManager::getInstance()->getItemCountByInfoId(5001));
    EXPECT_TRUE(slotChild(2, 3)->isVisible());
    EXPECT_TRUE(slotChild(2, 4)->isVisible());
    EXPECT_FALSE(slotChild(2, 6)->isVisible());
    EXPECT_GT(dynamic_cast<CCTimerLabelTTF*>(slotChild(2, 3))->getRemaining(), 86000);

    // Cooling down, the silver slot draws for its 58 gold.
    ASSERT_TRUE(tapAndAwait(
        drawButton(2), [&] { return scene() == "awardscene"; }, "the award scene of the paid draw"))
        << driver.lastError();
    ASSERT_TRUE(leaveAwardScene()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return DataManager::getInstance()->getRoleInfo().purchased_gold == 0 &&
                   DataManager::getInstance()->getItemCountByInfoId(5001) == 2 && settledLottery();
        },
        "the paid draw"))
        << driver.lastError();
    EXPECT_EQ(2u, receivedCount(brel::ID_C2S_LoginRewardBranch));
    // No gold left: the next paid draw opens the gold shortage dialog and sends nothing.
    ASSERT_TRUE(tapAndAwait(
        drawButton(2), [&] { return findInScene<ComPurchaseDialog>() != nullptr; }, "the shortage dialog"))
        << driver.lastError();
    EXPECT_EQ(4, findInScene<ComPurchaseDialog>()->getType());
    EXPECT_EQ(2u, receivedCount(brel::ID_C2S_LoginRewardBranch));
    shoot("shop_lottery_shortage.png");
    ASSERT_TRUE(tapAndAwait(
        driver.findByMemberUnder(findInScene<ComPurchaseDialog>(), "m_pCloseBtn"),
        [&] { return findInScene<ComPurchaseDialog>() == nullptr; }, "the shortage dialog closed"))
        << driver.lastError();

    // Another tab takes the panel away.
    ASSERT_TRUE(tapAndAwait(
        shop()->getTabButton(ShopPage::kTabMenuIndexItem), [&] { return lottery() == nullptr; }, "the item tab"))
        << driver.lastError();
}

// Clicked on the window: a free draw shows what it won in the award scene.
TEST_F(ShopLotteryEndToEndTest, AFreeDrawShowsItsAwardInTheAwardScene) {
    openShop();
    ASSERT_TRUE(driver.tapOnWindow(shop()->getTabButton(ShopPage::kTabMenuIndexLottery))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return settledLottery() && lottery()->getTimer() == 3; }, "the lottery's slots"))
        << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(drawButton(2))) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_LoginRewardBranch>()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "awardscene"; }, "the award scene", 900))
        << driver.lastError();
    EXPECT_NE(driver.findByText("Healing Potion"), nullptr);
    EXPECT_EQ(1, DataManager::getInstance()->getItemCountByInfoId(5001));
    ASSERT_TRUE(leaveAwardScene()) << driver.lastError();
}

TEST_F(ShopPageEndToEndTest, TheRechargeRulesOpenFromTheRechargeDialog) {
    openShop();
    ASSERT_TRUE(tapAndAwait(
        driver.findByMember("m_pChargeBtn"), [&] { return findInScene<RechargeDialog>() != nullptr; },
        "the recharge dialog"))
        << driver.lastError();
    RechargeDialog* recharge = findInScene<RechargeDialog>();
    // Each first-charge reward's icon sits in its star frame, the frame centred on itself.
    CCNode* awards = dialogMember(recharge, "m_pAwardsNode");
    ASSERT_NE(nullptr, awards);
    for (int slot = 1; slot <= 3; ++slot) {
        CCNode* holder = awards->getChildByTag(slot) ? awards->getChildByTag(slot)->getChildByTag(1) : nullptr;
        CCNode* icon = holder ? holder->getChildByTag(1) : nullptr;
        CCNode* frame = icon ? icon->getChildByTag(1) : nullptr;
        ASSERT_NE(nullptr, frame) << "slot " << slot;
        EXPECT_GT(frame->getContentSize().width, 0) << "slot " << slot;
        EXPECT_EQ(frame->getContentSize().width / 2, frame->getPositionX()) << "slot " << slot;
        EXPECT_EQ(frame->getContentSize().height / 2, frame->getPositionY()) << "slot " << slot;
    }
    ASSERT_TRUE(tapAndAwait(
        dialogMember(recharge, "m_pRuleBtn"), [&] { return findInScene<ChargeRuleDialog>() != nullptr; },
        "the recharge rules"))
        << driver.lastError();
    ChargeRuleDialog* rules = findInScene<ChargeRuleDialog>();
    EXPECT_EQ(recharge, rules->getParent());
    EXPECT_NE(nullptr, findUnder<CCLabelTTF>(rules, [](CCLabelTTF* label) {
                  return UIDriver::labelText(label).find("Every gold bought counts towards the VIP level.") !=
                         std::string::npos;
              }));
    shoot("charge_rules.png");
    ASSERT_TRUE(tapAndAwait(
        dialogMember(rules, "m_pCloseBtn"), [&] { return findInScene<ChargeRuleDialog>() == nullptr; },
        "the rules closed"))
        << driver.lastError();
    EXPECT_NE(nullptr, findInScene<RechargeDialog>());
}

// The first-charge offer as the activity hub's entry opens it over the running scene.
class FirstChargeDialogEndToEndTest : public ShopPageEndToEndTest {
protected:
    static constexpr int kFirstChargeEntryTag = 501;
    void SetUp() override {
        NotificationManager::getInstance()->addObserver(&lists);
        ShopPageEndToEndTest::SetUp();
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        ShopPageEndToEndTest::TearDown();
    }
    // The hub opened once every activity list asked for is in; its own list in after.
    bool openHub(CCNode* button) {
        if (!testsupport::awaitEveryActivityList(driver, lists,
                                                 [&] { return receivedCount(brel::ID_C2S_EnterActivitiesUI); }))
            return false;
        const int listed = lists.count;
        return driver.tap(button) && driver.stepUntil([&] { return lists.count > listed; }, "the hub's list", 1200);
    }
    // The home page's recharge activities button, then the hub's first-charge entry.
    FirstChargeDialog* open() {
        CCNode* button = nullptr;
        auto shown = [&](const std::function<CCNode*()>& find, const std::string& awaited) {
            return driver.stepUntil(
                [&] {
                    return (button = find()) && UIDriver::isShown(button) && !LoadingPage::getInstance()->isShown();
                },
                awaited, 1200);
        };
        auto entry = [&]() -> CCNode* {
            return findUnder<CCMenuItem>(driver.runningScene(),
                                         [](CCMenuItem* item) { return item->getTag() == kFirstChargeEntryTag; });
        };
        // Entering the hub, its list selects the first entry, the offer, and opens it; in the hub, the
        // entry's tap opens it.
        const bool inTheHub = entry() && UIDriver::isShown(entry());
        if (!inTheHub &&
            (!shown([&] { return driver.findByMember("m_pRechangeActivityBtn"); }, "the recharge activities") ||
             !openHub(button)))
            return nullptr;
        if ((inTheHub && (!shown(entry, "the first-charge entry") || !driver.tap(button))) ||
            !driver.stepUntil([&] { return findInScene<FirstChargeDialog>() != nullptr; }, "the first-charge offer"))
            return nullptr;
        return findInScene<FirstChargeDialog>();
    }
    // The dialog's buttons in the layout's order: recharge, VIP, close.
    static CCMenuItem* button(FirstChargeDialog* dialog, unsigned index) {
        CCMenu* menu = findUnder<CCMenu>(dialog->getRootNode(), [](CCMenu*) { return true; });
        return menu ? dynamic_cast<CCMenuItem*>(menu->getChildren()->objectAtIndex(index)) : nullptr;
    }
    testsupport::ActivityLists lists;
};

TEST_F(FirstChargeDialogEndToEndTest, TheOfferShowsItsRewardsAndLeadsToRechargeAndVip) {
    FirstChargeDialog* dialog = open();
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(driver.step(2));
    // The four rewards of the first-charge activity, each with its picture on its frame: no slot is
    // left empty.
    EXPECT_EQ("100 Gold", UIDriver::labelText(dialog->getCellLabel(1)));
    EXPECT_EQ("Healing Potion", UIDriver::labelText(dialog->getCellLabel(2)));
    EXPECT_EQ("Arthur", UIDriver::labelText(dialog->getCellLabel(3)));
    EXPECT_EQ("Steel Sword", UIDriver::labelText(dialog->getCellLabel(4)));
    for (int cell = 1; cell <= 4; ++cell) {
        ASSERT_NE(nullptr, dialog->getCell(cell)->getChildByTag(1001)) << cell;
        EXPECT_NE(nullptr, dialog->getCell(cell)->getChildByTag(1001)->getChildByTag(1000)) << cell;
    }
    shoot("first_charge_dialog.png");

    // A touch on the item drop opens its item tip; one on the gold reward is claimed and opens nothing.
    ASSERT_TRUE(tapAndAwait(
        dialog->getCell(2), [&] { return findInScene<ItemTipDialog>() != nullptr; }, "the item tip"))
        << driver.lastError();
    EXPECT_EQ(2, dialog->getTouchedReward());
    ASSERT_TRUE(tapAndAwait(
        driver.findByMemberUnder(findInScene<ItemTipDialog>(), "m_pCloseBtn"),
        [&] { return findInScene<ItemTipDialog>() == nullptr; }, "the item tip closed"))
        << driver.lastError();
    ASSERT_TRUE(driver.tap(dialog->getCell(1))) << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(1, dialog->getTouchedReward());
    EXPECT_EQ(nullptr, findInScene<ItemTipDialog>());
    // A touch on the knight drop opens the knight's card dialog, without its page buttons.
    ASSERT_TRUE(tapAndAwait(
        dialog->getCell(3), [&] { return findInScene<ScrollCardInfoDialog>() != nullptr; }, "the knight's card"))
        << driver.lastError();
    ScrollCardInfoDialog* card = findInScene<ScrollCardInfoDialog>();
    ASSERT_NE(nullptr, card->getCardCfg());
    EXPECT_EQ(1001, card->getCardCfg()->id);
    EXPECT_FALSE(card->getLeftButton()->isVisible());
    EXPECT_FALSE(card->getRightButton()->isVisible());
    ASSERT_TRUE(tapAndAwait(
        dialogMember(card, "m_pCloseBtn"), [&] { return findInScene<ScrollCardInfoDialog>() == nullptr; },
        "the knight's card closed"))
        << driver.lastError();

    // The recharge button closes the offer and opens the recharge dialog.
    ASSERT_TRUE(tapAndAwait(
        button(dialog, 0),
        [&] { return findInScene<FirstChargeDialog>() == nullptr && findInScene<RechargeDialog>() != nullptr; },
        "the recharge dialog"))
        << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        dialogMember(findInScene<RechargeDialog>(), "m_pCloseBtn"),
        [&] { return findInScene<RechargeDialog>() == nullptr; }, "the recharge dialog closed"))
        << driver.lastError();

    // Opened again from the hub with a reward whose summary is "0": that reward shows nothing.
    std::string& summary = ActivityConfigTable::getInstance()->getActivityCfgsByType(1).front()->awards[3]->summary;
    const std::string kept = summary;
    summary = "0";
    dialog = open();
    summary = kept;
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("", UIDriver::labelText(dialog->getCellLabel(4)));
    EXPECT_EQ(nullptr, dialog->getCell(4)->getChildByTag(1001));
    EXPECT_NE(nullptr, dialog->getCell(3)->getChildByTag(1001));
    // Its VIP button switches to the VIP page.
    ASSERT_TRUE(tapAndAwait(
        button(dialog, 1), [&] { return scene() == "vip_main_page"; }, "the VIP page"))
        << driver.lastError();
}

}  // namespace

namespace {

// Frames until the notice bar's label shows another text; the label's x one frame before.
struct NoticeEnd {
    std::string text;
    float width = 0, lastX = 0;
    bool ended = false;
};

NoticeEnd scrollToTheNextNotice(testsupport::UIDriver& driver, CCHtmlTTF* label) {
    NoticeEnd end{label->getString(), label->getTextSize().width, label->getPositionX(), false};
    for (int frame = 0; frame < 2000 && !end.ended; ++frame) {
        end.lastX = label->getPositionX();
        if (!driver.step()) break;
        end.ended = end.text != label->getString();
    }
    return end;
}

// Over the shop the main menu's notice bar brings the next notice as soon as the one before has
// left its left edge, the shorter second standing notice as the longer first; a server's notice
// longer than both shows whole, on one line.
TEST_F(ShopPageEndToEndTest, TheNoticeBarBringsTheNextNoticeAsTheLastOneLeaves) {
    openShop();
    NoticePage* bar = findInScene<NoticePage>();
    ASSERT_NE(bar, nullptr);
    CCHtmlTTF* label = bar->getLabel();
    ASSERT_NE(label, nullptr);
    std::vector<float> widths;
    for (int pass = 0; pass < 3; ++pass) {
        const NoticeEnd end = scrollToTheNextNotice(driver, label);
        ASSERT_TRUE(end.ended) << "the notice never ended: " << end.text;
        widths.push_back(end.width);
        // One frame before the next notice came, the text's right end was still inside the bar.
        EXPECT_GT(end.lastX + end.width, 0) << end.text;
        EXPECT_LE(end.lastX + end.width, 2) << end.text;
    }
    EXPECT_NE(widths[0], widths[1]) << "the two standing notices differ in length";

    out_base::Notice found;
    found.set_notice_info_id(3);
    found.add_value("Sir Lancelot of the Lake, the bravest knight of the demo realm's round table,");
    found.add_value("the lost sword of the lake at the end of a long quest");
    NoticeDataManager::getInstance()->addNotice(found);
    struct Restore {
        ~Restore() { NoticeDataManager::getInstance()->reset(); }
    } restore;
    const float lineHeight = label->getTextSize().height;
    ASSERT_TRUE(scrollToTheNextNotice(driver, label).ended);
    ASSERT_EQ(std::string(label->getString()).rfind("Sir Lancelot", 0), 0u);
    EXPECT_GT(label->getTextSize().width, *std::max_element(widths.begin(), widths.end()));
    EXPECT_GE(label->getContentSize().width, label->getTextSize().width) << "the notice is cut";
    EXPECT_EQ(label->getTextSize().height, lineHeight) << "the notice wraps onto lines the bar does not show";
}

// A tap beside the list, on a part of a row button that lies outside it, reaches no row.
TEST_F(ShopPageEndToEndTest, ATapBesideTheListReachesNoRowButton) {
    openShop();
    ASSERT_TRUE(openTab(ShopPage::kTabMenuIndexItem)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return settled(row(1)); }, "the item rows")) << driver.lastError();
    testsupport::RowButtonProbe probe;
    std::string fault;
    EXPECT_TRUE(probe.tapBesideTheList(
        driver, shop()->getTableView(), [&] { return scene() == "salespage"; }, fault))
        << fault;
}

}  // namespace
