// The score shop reached from the rotary table's shop button, and the soul shop, against the demo
// world: the rows each shop lists in its two tabs, a purchase in its currency that the world
// applies, and the way back.
#include "testsupport/LayoutCheck.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/ActivityLists.h"

#include "BuyItemPage.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "HappyRotaryTablePage.h"
#include "HappyTableManager.h"
#include "ItemShopPage.h"
#include "ItemShopRow.h"
#include "LoadingPage.h"
#include "NotificationManager.h"
#include "RoleInfo.h"
#include "MarkedGoodsShopPage.h"
#include "ScoreShopPage.h"
#include "SoulShopPage.h"
#include "brel.pb.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"

#include <functional>
#include <mutex>

namespace {

using engine::CCNode;
using testsupport::UIDriver;

class ScoreShopPagesEndToEndTest : public testsupport::HomePageTest {
protected:
    // The rows a shop of marked goods lists now, top first: the score and soul shops each list the
    // items and sale items the tables mark for them, in item shop rows.
    std::vector<ItemShopRow*> rows(MarkedGoodsShopPage* page) {
        std::vector<ItemShopRow*> shown;
        for (unsigned i = 0; i < page->numberOfCellsInTableView(page->getTableView()); ++i)
            if (auto* row = dynamic_cast<ItemShopRow*>(page->getTableView()->cellAtIndex(i))) shown.push_back(row);
        return shown;
    }
    static CCNode* dialogMember(CCDialog* dialog, const char* name) {
        return dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable(name));
    }
    // Buys one of the row's item through the buy dialog.
    bool buyOne(ItemShopRow* row) {
        if (!tapAndAwait(
                row->getBuyBtn(), [&] { return findInScene<BuyItemPage>() != nullptr; }, "the buy dialog"))
            return false;
        BuyItemPage* buy = findInScene<BuyItemPage>();
        return driver.tap(dialogMember(buy, "m_pBuyBtn"));
    }
    // The page's own back button, found under the page by its picture.
    static engine::CCMenuItemImage* backButton(ItemShopPage* page) {
        engine::CCSpriteFrame* back =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn_lottery_back.png");
        return findUnder<engine::CCMenuItemImage>(page, [back](engine::CCMenuItemImage* item) {
            auto* image = dynamic_cast<engine::CCSprite*>(item->getNormalImage());
            return back && image && image->isFrameDisplayed(back);
        });
    }
    std::string name(ItemShopRow* row) { return row->getItem() ? row->getItem()->name : ""; }
};

TEST_F(ScoreShopPagesEndToEndTest, TheRotaryScoreBuysInTheScoreShop) {
    CCNode* entry = driver.findByMember("m_pHappyTableNode");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return entry->isVisible(); }, "the rotary entry")) << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        findUnder<engine::CCMenuItem>(entry, [](engine::CCMenuItem*) { return true; }),
        [&] { return mainLayer<HappyRotaryTablePage>() != nullptr; }, "the rotary table"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return HappyTableManager::getInstance()->getScore() == 120; }, "the score"))
        << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        driver.findByMember("m_pShopBtn"),
        [&] { return scene() == "score_shop_page" && mainLayer<ScoreShopPage>() != nullptr; }, "the score shop"))
        << driver.lastError();
    ScoreShopPage* page = mainLayer<ScoreShopPage>();
    EXPECT_EQ(page->getCurrentTab(), 0);
    std::vector<ItemShopRow*> items = rows(page);
    ASSERT_EQ(items.size(), 1u);  // only the item marked for the score shop
    EXPECT_EQ(name(items[0]), "Lucky Charm");
    EXPECT_EQ(UIDriver::labelText(items[0]->getPriceLabel()), "30");
    EXPECT_EQ(UIDriver::labelText(items[0]->getNumLabel()), "0");
    EXPECT_TRUE(items[0]->getUseBtn()->isVisible());
    EXPECT_FALSE(items[0]->getUseBtn()->isEnabled());  // none held
    EXPECT_FALSE(items[0]->getExchangeBtn()->isVisible());
    shoot("score_shop_page.png");

    ASSERT_TRUE(driver.tap(page->getTabButton(1))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getCurrentTab() == 1; }, "the sale-item tab"))
        << driver.lastError();
    std::vector<ItemShopRow*> sales = rows(page);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(name(sales[0]), "Knight's Pack");
    EXPECT_EQ(UIDriver::labelText(sales[0]->getPriceLabel()), "80");
    EXPECT_FALSE(sales[0]->getNumNode()->isVisible());
    EXPECT_FALSE(sales[0]->getUseBtn()->isVisible());
    shoot("score_shop_page_sale_items.png");
    for (const testsupport::LayoutFinding& finding :
         testsupport::LayoutCheck(driver).checkShown("score_shop_sale_items"))
        ADD_FAILURE() << finding.line();

    ASSERT_TRUE(driver.tap(page->getTabButton(0))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getCurrentTab() == 0; }, "the item tab")) << driver.lastError();
    ItemShopRow* charm = rows(page).front();
    ASSERT_TRUE(buyOne(charm)) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_PurchaseItem>()) << driver.lastError();
    const brel::C2S_PurchaseItem bought = received<brel::C2S_PurchaseItem>().front();
    EXPECT_EQ(bought.item_info_id(), 7101u);
    EXPECT_EQ(bought.purchase_type(), 4u);
    ASSERT_TRUE(driver.stepUntil([] { return HappyTableManager::getInstance()->getScore() == 90; }, "the score paid"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(rows(page).front()->getNumLabel()) == "1"; },
                                 "the charm held"))
        << driver.lastError();
    EXPECT_TRUE(rows(page).front()->getUseBtn()->isEnabled());
    shoot("score_shop_page_bought.png");
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());  // the reply closed it

    ASSERT_TRUE(tapAndAwait(
        backButton(page), [&] { return scene() == "happy_rotate_page"; }, "the rotary table again"))
        << driver.lastError();
}

// A player of the world boss's level, who reaches the soul shop from the world boss's page.
class SoulShopEndToEndTest : public ScoreShopPagesEndToEndTest {
protected:
    static constexpr int kWorldBossEntryTag = 301;
    void SetUp() override {
        NotificationManager::getInstance()->addObserver(&lists);
        ScoreShopPagesEndToEndTest::SetUp();
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        ScoreShopPagesEndToEndTest::TearDown();
    }
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(40);
    }
    bool idle() { return !LoadingPage::getInstance()->isShown(); }
    // Shown once it is there and the waiting page, which takes every touch, is gone.
    bool awaitShown(const std::function<CCNode*()>& find, CCNode*& found, const std::string& awaited) {
        return driver.stepUntil([&] { return (found = find()) && UIDriver::isShown(found) && idle(); }, awaited, 1200);
    }
    // The home page's activity button, the hub's world boss entry, and the page's shop button.
    bool openSoulShopFromTheWorldBoss() {
        CCNode* button = nullptr;
        auto entry = [&]() -> CCNode* {
            return findUnder<engine::CCMenuItem>(
                driver.runningScene(), [](engine::CCMenuItem* item) { return item->getTag() == kWorldBossEntryTag; });
        };
        if (!awaitShown([&] { return driver.findByMember("m_pWelfareActivityBtn"); }, button, "the activities") ||
            !testsupport::awaitEveryActivityList(driver, lists,
                                                 [&] { return receivedCount(brel::ID_C2S_EnterActivitiesUI); }))
            return false;
        const int listed = lists.count;
        return driver.tap(button) && driver.stepUntil([&] { return lists.count > listed; }, "the hub's list", 1200) &&
               awaitShown(entry, button, "the world boss's entry") && driver.tap(button) &&
               awaitShown([&] { return driver.findByMember("m_pShopBtn"); }, button, "the world boss's shop") &&
               driver.tap(button);
    }
    testsupport::ActivityLists lists;
};

TEST_F(SoulShopEndToEndTest, SoulBuysInTheSoulShopWhichLeadsBackToTheWorldBoss) {
    ASSERT_TRUE(openSoulShopFromTheWorldBoss()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "soul_shop_page" && mainLayer<SoulShopPage>(); },
                                 "the soul shop", 1200))
        << driver.lastError();
    SoulShopPage* page = mainLayer<SoulShopPage>();
    std::vector<ItemShopRow*> items = rows(page);
    ASSERT_EQ(items.size(), 1u);  // the soul row, not the score rows
    EXPECT_EQ(name(items[0]), "Soul Tonic");
    EXPECT_EQ(UIDriver::labelText(items[0]->getPriceLabel()), "20");
    ASSERT_TRUE(driver.tap(page->getTabButton(1))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getCurrentTab() == 1; }, "the sale-item tab"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return rows(page).size() == 1; }, "the soul shop's chest"))
        << driver.lastError();
    EXPECT_EQ(name(rows(page)[0]), "Boss Chest");
    EXPECT_EQ(UIDriver::labelText(rows(page)[0]->getPriceLabel()), "40");
    ASSERT_TRUE(driver.tap(page->getTabButton(0))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getCurrentTab() == 0; }, "the item tab")) << driver.lastError();
    shoot("soul_shop_page.png");
    for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkShown("soul_shop_page"))
        ADD_FAILURE() << finding.line();

    ASSERT_TRUE(buyOne(rows(page).front())) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_PurchaseItem>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_PurchaseItem>().front().purchase_type(), 3u);
    ASSERT_TRUE(driver.stepUntil([] { return DataManager::getInstance()->getRoleInfo().soul == 30; }, "the soul paid"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(rows(page).front()->getNumLabel()) == "1"; },
                                 "the tonic held"))
        << driver.lastError();

    ASSERT_TRUE(tapAndAwait(
        backButton(page), [&] { return scene() == "activitypage"; }, "the activity hub"))
        << driver.lastError();
}

}  // namespace
