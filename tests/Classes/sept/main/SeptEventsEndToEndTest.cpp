// The clan's events page, shop and development reached as a player reaches them from the clan main
// page: the master takes his free place in the line-up with a knight of his own and removes the
// vice master's card, reads the event log; buys in the clan shop for contribution; enters the
// chapters of the clan tasks. The home page's activity tip leads to the running point battle.
#include "SeptEndToEndFixture.h"

#include "ActivityStateTip.h"
#include "BuyItemPage.h"
#include "ChatDialogManager.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "NotificationMsg.h"
#include "PrivateChatDialog.h"
#include "QorvLanguage.h"
#include "CardComboSkillNode.h"
#include "CardSkillRows.h"
#include "ScrollCardInfoDialog.h"
#include "SeptCardListEquipPage.h"
#include "SeptDetailInfo.h"
#include "SeptDevelopPage.h"
#include "SeptEventItem.h"
#include "SeptEventPage.h"
#include "SeptEventTableView.h"
#include "SeptLineupCell.h"
#include "SeptLineupPage.h"
#include "SeptShopItem.h"
#include "SeptShopPage.h"
#include "SeptSlotManager.h"
#include "SeptTaskDataManager.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "tools/CCBOwner.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTabMenuItem.h"
#include "tools/CCTimerLabelTTF.h"

namespace {

using namespace septtest;

class SeptEventsEndToEndTest : public SeptEndToEndFixture {
protected:
    void TearDown() override {
        SeptSlotManager::getInstance()->clear();
        SeptEndToEndFixture::TearDown();
    }
    // The row of that index below the node (a table), or null.
    template <class Row>
    Row* rowOf(CCNode* table, int index) {
        return dynamic_cast<Row*>(findBelow(table, [&](CCNode* node) {
            auto* row = dynamic_cast<Row*>(node);
            return row && row->getRowIndex() == index;
        }));
    }
    // Whether a label below the node shows the text.
    static bool shows(CCNode* root, const std::string& text) {
        return findBelow(root, [&](CCNode* node) {
                   return dynamic_cast<engine::CCLabelTTF*>(node) && UIDriver::labelText(node) == text;
               }) != nullptr;
    }
    template <class Node>
    static Node* nodeBelow(CCNode* root) {
        return dynamic_cast<Node*>(findBelow(root, [](CCNode* node) { return dynamic_cast<Node*>(node) != nullptr; }));
    }
    // The n-th visible button below the node, in layout order.
    static CCMenuItem* buttonIn(CCNode* root, int n = 0) {
        int seen = 0;
        return dynamic_cast<CCMenuItem*>(findBelow(
            root, [&](CCNode* node) { return dynamic_cast<CCMenuItem*>(node) && node->isVisible() && seen++ == n; }));
    }
    // The line-up tab's slots arrived (the loading page takes every touch until they do).
    bool lineupShown() {
        return driver.stepUntil([&] { return label("m_pLabelCount") == "3/18"; }, "the line-up's slots") &&
               loadingGone();
    }
    bool loadingGone() {
        return driver.stepUntil([] { return !LoadingPage::getInstance() || !LoadingPage::getInstance()->isShown(); },
                                "the loading page to go");
    }
    // The page's tab of that tag (the main menu binds a line-up button of the same member name).
    static CCTabMenuItem* tabOf(CCNode* page, int tag) {
        return dynamic_cast<CCTabMenuItem*>(
            findBelow(page, [&](CCNode* node) { return dynamic_cast<CCTabMenuItem*>(node) && node->getTag() == tag; }));
    }
    // The summed attack range of those attack slots as the store holds them now.
    static std::string attackRange(const std::vector<int>& numbers) {
        int low = 0, high = 0;
        for (int number : numbers) {
            const SeptSlotInfo* slot = SeptSlotManager::getInstance()->findSlot(number, 1);
            if (!slot) return "(no slot " + std::to_string(number) + ")";
            low += slot->min_attack;
            high += slot->max_attack;
        }
        return std::to_string(low) + "-" + std::to_string(high);
    }
    // Opens the card of the row's slot and reads whether the card's first combo shows as active,
    // then closes the card again.
    bool firstComboActive(SeptLineupCell* row, bool& active) {
        ScrollCardInfoDialog* dialog = nullptr;
        if (!driver.tap(buttonIn(row)) ||
            !driver.stepUntil([&] { return (dialog = showing<ScrollCardInfoDialog>()) != nullptr; }, "the card"))
            return false;
        CardComboSkillNode* combos = dialog->getComboNode();
        CCNode* first = combos && combos->getSkillRoot() ? combos->getSkillRoot()->getChildByTag(1) : nullptr;
        auto* name = first ? dynamic_cast<engine::CCLabelTTF*>(first->getChildByTag(CardSkillRows::kNameTag)) : nullptr;
        if (!name) return false;
        const engine::ccColor3B colour = name->getColor();
        active = colour.r == 167 && colour.g == 4 && colour.b == 4;
        CCNode* close = driver.findByMemberUnder(dialog, "m_pCloseBtn");
        return close && driver.tap(close) &&
               driver.stepUntil([&] { return !showing<ScrollCardInfoDialog>(); }, "closed");
    }
    // The buy button of the purchase dialog, not the rows' of the same name.
    bool confirmPurchase(BuyItemPage* dialog) {
        CCNode* buy = driver.findByMemberUnder(dialog, "m_pBuyBtn");
        return buy && driver.tap(buy) && driver.step(2);
    }
    bool enterClanPage(const char* button, const char* sceneName) {
        return pressClanButton() && awaitScene("sept_main_page") && awaitText("Iron Oaks Lv2") && press(button) &&
               awaitScene(sceneName);
    }
};

TEST_F(SeptEventsEndToEndTest, TheMasterTakesHisFreePlaceAndRemovesTheViceMastersCard) {
    enterHome(false);
    ASSERT_TRUE(enterClanPage("m_pEventBtn", "sept_event_page")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptSlotList)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptSlotCardList)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelCount") == "3/18"; }, "the slot count"));
    SeptEventPage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = showing<SeptEventPage>()) != nullptr; }, "the page"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getEventList(), nullptr);
    EXPECT_EQ(count(brel::ID_C2S_GetSeptEventList), 0u);
    SeptLineupPage* lineup = page->getLineupPage();
    ASSERT_NE(lineup, nullptr);

    // The attack line-up: the master's free place first, the vice master's card, an ordinary free
    // slot and the lock row that names the next clan level; the defence has as many rows.
    CCNode* attack = driver.findByMember("m_pAttackTableView");
    CCNode* defence = driver.findByMember("m_pDefenceTableView");
    ASSERT_TRUE(driver.stepUntil([&] { return rowOf<SeptLineupCell>(attack, 3) != nullptr; }, "the lock row"));
    SeptLineupCell* own = rowOf<SeptLineupCell>(attack, 0);
    SeptLineupCell* vice = rowOf<SeptLineupCell>(attack, 1);
    EXPECT_EQ(own->getRowState(), SeptLineupCell::kOwnFreePlace);
    EXPECT_TRUE(shows(own, "Free place") && shows(own, "Master"));
    EXPECT_EQ(vice->getRowState(), SeptLineupCell::kOccupied);
    EXPECT_TRUE(shows(vice, "Brenna") && shows(vice, "Vice master"));
    EXPECT_EQ(rowOf<SeptLineupCell>(attack, 2)->getRowState(), SeptLineupCell::kOtherFreePlace);
    EXPECT_TRUE(shows(rowOf<SeptLineupCell>(attack, 2), "Member"));
    EXPECT_EQ(rowOf<SeptLineupCell>(attack, 3)->getRowState(), SeptLineupCell::kLocked);
    EXPECT_TRUE(shows(rowOf<SeptLineupCell>(attack, 3), "Line-up 3"));
    EXPECT_NE(rowOf<SeptLineupCell>(defence, 3), nullptr);
    EXPECT_EQ(rowOf<SeptLineupCell>(defence, 0)->getLineupType(), 2);
    // Brenna's card is the only one placed: her row's range is the line-up's total.
    ASSERT_NE(attackRange({2}), "0-0");
    EXPECT_TRUE(shows(vice, attackRange({2})));
    EXPECT_EQ(label("m_pLabelAttack"), attackRange({2}));
    ASSERT_TRUE(shoot("sept_line_up_page")) << driver.lastError();

    // The free place leads to the master's own knights; Arthur goes into the master's slot.
    ASSERT_TRUE(driver.tap(buttonIn(own))) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_card_list_equip_page")) << driver.lastError();
    SeptCardListEquipPage* cards = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (cards = showing<SeptCardListEquipPage>()) != nullptr; }, "the cards"));
    EXPECT_EQ(cards->getSlotNumber(), 1);
    EXPECT_EQ(cards->getLineupType(), 1);
    ASSERT_TRUE(awaitText("Arthur LV12")) << driver.lastError();
    EXPECT_TRUE(driver.findByText("Lancelot LV10") != nullptr);
    ASSERT_TRUE(shoot("sept_card_list_equip_page")) << driver.lastError();
    CCNode* arthur = driver.findByText("Arthur LV12")->getParent();
    ASSERT_TRUE(driver.tap(buttonIn(arthur, 1))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_EquipSeptSlot)) << driver.lastError();
    const auto equip = lastRequest<brel::C2S_EquipSeptSlot>(brel::ID_C2S_EquipSeptSlot);
    EXPECT_EQ(equip.slot(), 1u);
    EXPECT_EQ(equip.role_slot(), 1u);
    EXPECT_EQ(equip.type(), 1u);

    // Back on the events page the tab asks again and shows the master in his slot.
    ASSERT_TRUE(awaitScene("sept_event_page")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptSlotCardList, 2)) << driver.lastError();
    attack = driver.findByMember("m_pAttackTableView");
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            SeptLineupCell* first = rowOf<SeptLineupCell>(attack, 0);
            return first && first->getRowState() == SeptLineupCell::kOccupied && shows(first, "Aldric");
        },
        "the master in his slot"));
    EXPECT_NE(attackRange({1}), "0-0");
    EXPECT_EQ(label("m_pLabelAttack"), attackRange({1, 2}));
    // Arthur's Round Table needs Lancelot, whom Brenna placed in the clan's attack line-up.
    bool active = false;
    ASSERT_TRUE(firstComboActive(rowOf<SeptLineupCell>(attack, 0), active)) << driver.lastError();
    EXPECT_TRUE(active) << "Lancelot stands in the clan line-up";

    // The master removes the vice master's card from its row's card dialog.
    vice = rowOf<SeptLineupCell>(attack, 1);
    ASSERT_TRUE(shows(vice, "Brenna"));
    ASSERT_TRUE(driver.tap(buttonIn(vice))) << driver.lastError();
    ScrollCardInfoDialog* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = showing<ScrollCardInfoDialog>()) != nullptr; }, "the card"));
    ASSERT_TRUE(shoot("sept_line_up_card_dialog")) << driver.lastError();
    ASSERT_TRUE(driver.tap(dialog->getRightButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_UnEquipSeptSlot)) << driver.lastError();
    const auto removal = lastRequest<brel::C2S_UnEquipSeptSlot>(brel::ID_C2S_UnEquipSeptSlot);
    EXPECT_EQ(removal.slot(), 2u);
    EXPECT_EQ(removal.type(), 1u);
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            SeptLineupCell* row = rowOf<SeptLineupCell>(attack, 1);
            return row && row->getRowState() == SeptLineupCell::kOtherFreePlace;
        },
        "the vice master's slot free"));
    EXPECT_EQ(label("m_pLabelAttack"), attackRange({1}));
    // Without Lancelot in the clan line-up the combo is off there, though the master's own line-up
    // still holds both knights.
    ASSERT_TRUE(firstComboActive(rowOf<SeptLineupCell>(attack, 0), active)) << driver.lastError();
    EXPECT_FALSE(active) << "the clan line-up, not the player's own, colours the combo";
}

TEST_F(SeptEventsEndToEndTest, TheEventLogShowsNewestFirstAsTextAndKeepsItsPageAcrossTabs) {
    enterHome(false);
    {
        // A member's name that looks like markup.
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        auto& log = world.world().state<brel::S2C_GetSeptEventList>();
        ASSERT_GE(log.list_size(), 1);
        log.mutable_list(0)->set_info(0, "<b>Dara</b>");
    }
    ASSERT_TRUE(enterClanPage("m_pEventBtn", "sept_event_page")) << driver.lastError();
    SeptEventPage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = showing<SeptEventPage>()) != nullptr; }, "the page"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(lineupShown()) << driver.lastError();
    ASSERT_TRUE(driver.tap(tabOf(page, 2)) && driver.step(2)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptEventList)) << driver.lastError();
    const auto first = lastRequest<brel::C2S_GetSeptEventList>(brel::ID_C2S_GetSeptEventList);
    EXPECT_EQ(first.start_index(), 0u);
    EXPECT_EQ(first.end_index(), 10u);
    ASSERT_NE(page->getEventList(), nullptr);
    CCNode* table = page->getEventList()->getTableView();
    ASSERT_TRUE(driver.stepUntil([&] { return rowOf<SeptEventItem>(table, 3) != nullptr; }, "three events"));

    // Newest first: the donation, the appointment, the new member; the last row fetches more.
    const std::vector<std::string> titles = {"Donation", "Appointment", "New member"};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shows(rowOf<SeptEventItem>(table, i), titles[size_t(i)])) << i;
    auto* joined = nodeBelow<engine::CCHtmlTTF>(rowOf<SeptEventItem>(table, 2));
    ASSERT_NE(joined, nullptr);
    const std::string sentence = joined->getString();
    EXPECT_NE(sentence.find("&lt;b&gt;Dara&lt;/b&gt;"), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("<b>"), std::string::npos) << sentence;
    ASSERT_TRUE(shoot("sept_event_table_view")) << driver.lastError();

    // The read button shows the whole sentence in the larger dialog.
    ASSERT_TRUE(driver.tap(buttonIn(rowOf<SeptEventItem>(table, 2)))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            auto* message = dynamic_cast<engine::CCHtmlTTF*>(driver.findByMember("m_pMessage"));
            return message && sentence == message->getString();
        },
        "the sentence in the dialog"));
    // The dialog is titled with the event's kind, not with the mail's picture of the box it borrows.
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("m_pTitle")), "New member");
    EXPECT_TRUE(driver.stepUntil([&] { return UIDriver::isShown(driver.findByMember("m_pTitle")); }, "the title"))
        << driver.lastError();
    EXPECT_FALSE(UIDriver::isShown(driver.findByMember("m_pTitleSprite")));
    ASSERT_TRUE(shoot("sept_event_watch_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();

    // The log came to its end: the refresh row sends nothing more and says so.
    ASSERT_TRUE(driver.tap(buttonIn(rowOf<SeptEventItem>(table, 3)))) << driver.lastError();
    ASSERT_TRUE(awaitText("No more events")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_GetSeptEventList), 1u);

    // Line-up and back: the same list, not asked for again.
    SeptEventTableView* list = page->getEventList();
    ASSERT_TRUE(driver.tap(tabOf(page, 1)) && driver.step(2)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptSlotCardList, 2)) << driver.lastError();
    ASSERT_TRUE(loadingGone()) << driver.lastError();
    EXPECT_EQ(page->getCurrentTab(), 1);
    EXPECT_EQ(list->getParent(), nullptr);
    ASSERT_TRUE(driver.tap(tabOf(page, 2)) && driver.step(2)) << driver.lastError();
    EXPECT_EQ(page->getEventList(), list);
    EXPECT_EQ(list->getParent(), page);
    EXPECT_TRUE(shows(rowOf<SeptEventItem>(table, 0), "Donation"));
    EXPECT_EQ(count(brel::ID_C2S_GetSeptEventList), 1u);
    ASSERT_TRUE(shoot("sept_event_page")) << driver.lastError();
}

// A player who opened the event log and taps back to the line-up at once, or then the bottom
// menu's line-up, is answered by the first tap of each.
TEST_F(SeptEventsEndToEndTest, TheFirstTapAfterTheEventLogLeadsBackToTheLineup) {
    enterHome(false);
    ASSERT_TRUE(enterClanPage("m_pEventBtn", "sept_event_page")) << driver.lastError();
    SeptEventPage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = showing<SeptEventPage>()) != nullptr; }, "the page"));
    ASSERT_TRUE(lineupShown()) << driver.lastError();
    ASSERT_TRUE(driver.tap(tabOf(page, 2))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getEventList() && page->getCurrentTab() == 2; }, "the events"));
    ASSERT_TRUE(loadingGone()) << driver.lastError();

    ASSERT_TRUE(driver.tap(tabOf(page, 1))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return page->getCurrentTab() == 1; }, "the line-up tab", 30))
        << "the first tap on the line-up tab is lost";
    ASSERT_TRUE(driver.stepUntil([&] { return page->getCurrentTab() == 1; }, "the line-up tab"));
    ASSERT_TRUE(loadingGone()) << driver.lastError();
    ASSERT_TRUE(driver.tap(tabOf(page, 2))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getCurrentTab() == 2; }, "the events again"));
    ASSERT_TRUE(loadingGone()) << driver.lastError();

    // The bottom menu's line-up button of the same member name as the tab.
    CCNode* menuLineup = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            menuLineup = findBelow(driver.runningScene(), [&](CCNode* node) {
                return dynamic_cast<CCMenuItem*>(node) && !dynamic_cast<CCTabMenuItem*>(node) &&
                       driver.memberOf(node) == "m_pLineupBtn" && UIDriver::isShown(node);
            });
            return menuLineup != nullptr;
        },
        "the bottom menu's line-up"));
    ASSERT_TRUE(driver.tap(menuLineup)) << driver.lastError();
    EXPECT_TRUE(awaitScene("lineuppage")) << "the first tap on the bottom menu's line-up is lost";
}

TEST_F(SeptEventsEndToEndTest, TheEventLogPagesForwardTenAtATime) {
    enterHome(false);
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        auto& log = world.world().state<brel::S2C_GetSeptEventList>();
        const out_base::SeptEvent sample = log.list(0);
        log.clear_list();
        for (int i = 0; i < 12; ++i) {
            out_base::SeptEvent* event = log.add_list();
            *event = sample;
            event->set_time(uint32_t(1765900000 + i));
            event->set_info(0, "member" + std::to_string(i));
        }
    }
    ASSERT_TRUE(enterClanPage("m_pEventBtn", "sept_event_page")) << driver.lastError();
    SeptEventPage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = showing<SeptEventPage>()) != nullptr; }, "the page"));
    ASSERT_TRUE(lineupShown()) << driver.lastError();
    ASSERT_TRUE(driver.tap(tabOf(page, 2)) && driver.step(2)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptEventList)) << driver.lastError();
    CCNode* table = page->getEventList()->getTableView();
    ASSERT_TRUE(driver.stepUntil([&] { return static_cast<CCTableViewExt*>(table)->m_uRowCount == 11; }, "ten"));
    // The refresh row is the eleventh; scrolled into view it asks for events 10 to 20.
    CCNode* refresh = nullptr;
    ASSERT_TRUE(driver.scrollUntilShown(static_cast<CCTableViewExt*>(table), engine::CCPoint(0, 150), [&] {
        refresh = rowOf<SeptEventItem>(table, 10);
        return refresh ? static_cast<CCNode*>(buttonIn(refresh)) : nullptr;
    })) << driver.lastError();
    ASSERT_TRUE(driver.tap(buttonIn(refresh))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptEventList, 2)) << driver.lastError();
    const auto next = lastRequest<brel::C2S_GetSeptEventList>(brel::ID_C2S_GetSeptEventList);
    EXPECT_EQ(next.start_index(), 10u);
    EXPECT_EQ(next.end_index(), 20u);
    ASSERT_TRUE(driver.stepUntil([&] { return static_cast<CCTableViewExt*>(table)->m_uRowCount == 3; }, "two more"));
}

TEST_F(SeptEventsEndToEndTest, TheClanShopSellsForContributionWithinTheClansLevel) {
    enterHome(false);
    ASSERT_TRUE(enterClanPage("m_pShopBtn", "sept_shop_page")) << driver.lastError();
    SeptShopPage* shop = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (shop = showing<SeptShopPage>()) != nullptr; }, "the page"));
    ASSERT_NE(shop, nullptr);
    CCNode* table = shop->getTableView();
    // The boxes: only the clan chest; the crate is no box of the clan shop.
    ASSERT_TRUE(awaitText("Clan Chest")) << driver.lastError();
    EXPECT_EQ(shop->getGoods()->count(), 1u);
    EXPECT_EQ(driver.findByText("Clan Crate"), nullptr);
    SeptShopItem* chest = nodeBelow<SeptShopItem>(table);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(shows(chest, "100") && shows(chest, "1"));
    ASSERT_TRUE(shoot("sept_shop_page")) << driver.lastError();

    // Bought for 100 of the master's 300 contribution: the bag gains the banner it holds.
    ASSERT_TRUE(driver.tap(buttonIn(chest, 0))) << driver.lastError();
    BuyItemPage* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = showing<BuyItemPage>()) != nullptr; }, "the buy dialog"));
    ASSERT_TRUE(shoot("sept_shop_buy_dialog")) << driver.lastError();
    ASSERT_TRUE(confirmPurchase(dialog)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_PurchaseSaleItem)) << driver.lastError();
    const auto bought = lastRequest<brel::C2S_PurchaseSaleItem>(brel::ID_C2S_PurchaseSaleItem);
    EXPECT_EQ(bought.sale_item_info_id(), 6101u);
    EXPECT_EQ(bought.purchase_type(), 2u);
    ASSERT_TRUE(
        driver.stepUntil([&] { return SeptDataManager::getInstance()->getSeptDetailInfo()->getMyContribute() == 200; },
                         "the contribution paid"));
    EXPECT_EQ(DataManager::getInstance()->getItemCountByInfoId(5101), 1);
    ASSERT_TRUE(awaitText("You bought Clan Chest")) << driver.lastError();

    // The items: the seal too dear, the banner bought again, the horn above the clan's level.
    ASSERT_TRUE(loadingGone()) << driver.lastError();
    ASSERT_TRUE(press("m_pTabBtnItem")) << driver.lastError();
    ASSERT_TRUE(awaitText("Clan Banner")) << driver.lastError();
    EXPECT_EQ(shop->getCurrentTab(), 1);
    EXPECT_EQ(shop->getGoods()->count(), 3u);
    auto row = [&](const char* name) { return driver.findByText(name)->getParent()->getParent(); };
    ASSERT_TRUE(driver.tap(buttonIn(row("Clan Seal"), 0))) << driver.lastError();
    ASSERT_TRUE(awaitText("Not enough contribution")) << driver.lastError();
    EXPECT_EQ(showing<BuyItemPage>(), nullptr);
    ASSERT_TRUE(shoot("sept_shop_page_items")) << driver.lastError();

    ASSERT_TRUE(driver.tap(buttonIn(row("Clan Banner"), 1))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = showing<BuyItemPage>()) != nullptr; }, "the buy dialog"));
    ASSERT_TRUE(confirmPurchase(dialog)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_PurchaseItem)) << driver.lastError();
    const auto item = lastRequest<brel::C2S_PurchaseItem>(brel::ID_C2S_PurchaseItem);
    EXPECT_EQ(item.item_info_id(), 5101u);
    EXPECT_EQ(item.purchase_type(), 2u);
    ASSERT_TRUE(driver.stepUntil([&] { return shows(row("Clan Banner"), "2"); }, "two banners held"));
    EXPECT_EQ(SeptDataManager::getInstance()->getSeptDetailInfo()->getMyContribute(), 150);

    // The horn, at the bottom of the list, needs a clan of level 3.
    ASSERT_TRUE(loadingGone()) << driver.lastError();
    ASSERT_TRUE(driver.scrollUntilShown(shop->getTableView(), engine::CCPoint(0, 150), [&]() -> CCNode* {
        return driver.findByText("War Horn") ? buttonIn(row("War Horn"), 1) : nullptr;
    })) << driver.lastError();
    ASSERT_TRUE(driver.tap(buttonIn(row("War Horn"), 1))) << driver.lastError();
    ASSERT_TRUE(awaitText("The clan's level is too low for it")) << driver.lastError();
    EXPECT_EQ(showing<BuyItemPage>(), nullptr);
}

TEST_F(SeptEventsEndToEndTest, TheDevelopmentPageEntersOnlyAnOpenChapterOfTheClansLevel) {
    enterHome(false);
    ASSERT_TRUE(enterClanPage("m_pDevelopBtn", "sept_develop_page")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetResetSeptTaskPrice)) << driver.lastError();
    SeptDevelopPage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = showing<SeptDevelopPage>()) != nullptr; }, "the page"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(awaitText("The Oak Gate")) << driver.lastError();
    EXPECT_EQ(page->getTableView()->m_uRowCount, 4u);
    EXPECT_FALSE(static_cast<CCMenuItem*>(driver.findByMember("m_refeshBtn"))->isEnabled());
    auto row = [&](const char* name) { return driver.findByText(name)->getParent(); };
    ASSERT_TRUE(shoot("sept_develop_page")) << driver.lastError();

    struct Case {
        const char* chapter;
        const char* tip;
    };
    const std::vector<Case> refused = {{"The Oak Gate", "This chapter is finished"},
                                       {"The Iron Keep", "The clan needs level 3 for this chapter"}};
    for (const Case& c : refused) {
        ASSERT_TRUE(driver.tap(buttonIn(row(c.chapter)))) << c.chapter << ": " << driver.lastError();
        ASSERT_TRUE(awaitText(c.tip)) << driver.lastError();
    }
    ASSERT_TRUE(driver.tap(buttonIn(row("The Marsh")))) << driver.lastError();
    ASSERT_TRUE(awaitText("The tasks of this chapter have not come yet")) << driver.lastError();
    EXPECT_EQ(scene(), "sept_develop_page");

    // The open chapter makes its open task current and opens the clan task page.
    ASSERT_NE(SeptTaskDataManager::getInstance()->getCurrentTaskId(), 2);
    EXPECT_TRUE(driver.tap(buttonIn(row("The Border Road")))) << driver.lastError();
    EXPECT_TRUE(awaitScene("sept_task_page")) << driver.lastError();
    EXPECT_EQ(SeptTaskDataManager::getInstance()->getCurrentTaskId(), 2);
}

TEST_F(SeptEventsEndToEndTest, TheHomePageTipShowsTheRunningPointBattleAndLeadsToIt) {
    enterHome(false);
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetActivityNotify)) << driver.lastError();
    ActivityStateTip* tip = showing<ActivityStateTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isVisible());
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        auto& notice = world.world().state<brel::S2C_GetActivityNotify>();
        notice.set_type(3);
        notice.set_status(1);
        notice.set_remain_time(120);
    }
    // Back on the home page the tip asks again and shows the point battle with its time left.
    ASSERT_TRUE(pressClanButton() && awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(press("m_pHomeBtn") && awaitScene("homepage")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetActivityNotify, 2)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (tip = showing<ActivityStateTip>()) && tip->isVisible(); }, "the tip"));
    EXPECT_EQ(tip->getType(), ActivityStateTip::kPointBattle);
    EXPECT_TRUE(shows(tip, "Clan point battle"));
    auto* timer = nodeBelow<CCTimerLabelTTF>(tip);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isCountingDown());
    EXPECT_LE(timer->getRemaining(), 120);
    EXPECT_GE(timer->getRemaining(), 118);
    ASSERT_TRUE(shoot("home_activity_state_tip")) << driver.lastError();
    ASSERT_TRUE(driver.tap(buttonIn(tip))) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_battle_main_page")) << driver.lastError();
}

TEST_F(SeptEventsEndToEndTest, AMembersRowOpensThePrivateChatWithThatMember) {
    enterHome(false);
    ASSERT_TRUE(enterClanPage("m_pMemberBtn", "sept_member_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Brenna    LV 10")) << driver.lastError();
    CCNode* brenna = driver.findByText("Brenna    LV 10")->getParent();
    ASSERT_TRUE(driver.tap(buttonIn(brenna))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pChatBtn") != nullptr; }, "the rights"));
    ASSERT_TRUE(press("m_pChatBtn")) << driver.lastError();
    PrivateChatDialog* chat = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (chat = showing<PrivateChatDialog>()) != nullptr; }, "the chat"));
    ASSERT_NE(chat->getChatTarget(), nullptr);
    EXPECT_STREQ(chat->getChatTarget()->getCString(), "Brenna");
    EXPECT_EQ(driver.findByMember("m_pChatBtn"), nullptr);
    ASSERT_TRUE(shoot("sept_member_private_chat")) << driver.lastError();
    ChatDialogManager::getInstance()->closePrivateChatDialog();
}

}  // namespace

// The clan stands at its second chapter's battle task, "Clear the road": the archers of the
// monster table wait there, and the line-up of a player at the clan's level beats them.
class SeptBattleTaskEndToEndTest : public SeptEventsEndToEndTest {
protected:
    void prepareWorld() override {
        auto& tasks = *world.world().state<brel::S2C_GetSeptTask>().mutable_sept_task();
        for (out_base::SeptTask& task : tasks)
            if (task.id() == 2) {
                task.set_status(kCompletedTask);
                task.set_progress(100);
            }
        out_base::SeptTask* battle = world.world().state<brel::S2C_GetSeptTask>().add_sept_task();
        battle->set_id(3);
        battle->set_status(kOpenTask);
        battle->set_progress(0);
    }
    static const uint32_t kOpenTask = 2, kCompletedTask = 3;
};

TEST_F(SeptBattleTaskEndToEndTest, TheBattleTaskIsFoughtWonAndOpensTheNextChapter) {
    enterHome(false);
    ASSERT_TRUE(enterClanPage("m_pDevelopBtn", "sept_develop_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("The Border Road")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return SeptTaskDataManager::getInstance()->findTask(3) != nullptr; }, "tasks"));
    ASSERT_TRUE(driver.tap(buttonIn(driver.findByText("The Border Road")->getParent()))) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_task_page")) << driver.lastError();
    EXPECT_EQ(SeptTaskDataManager::getInstance()->getCurrentTaskId(), 3);

    // Go: the fight plays, the player's line-up against the archers, and is won.
    ASSERT_TRUE(press("m_pExecuteBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ExecuteSeptTask)) << driver.lastError();
    ASSERT_TRUE(awaitScene("battlescene")) << driver.lastError();
    ASSERT_TRUE(shoot("sept_task_battle")) << driver.lastError();
    const std::string defeat = QorvLanguage::getInstance()->getText(11007);
    bool defeated = false;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            driver.tapAt(engine::CCPoint(320, 480));
            defeated = defeated || driver.findByText(defeat) != nullptr;
            return scene() == "sept_task_page" && SeptTaskDataManager::getInstance()->findTask(4) != nullptr;
        },
        "the way back from the won battle and the next chapter's task", 9000))
        << driver.lastError();
    EXPECT_FALSE(defeated);
    EXPECT_EQ(SeptTaskDataManager::getInstance()->findTask(3)->getStatus(), int(kCompletedTask));
    EXPECT_EQ(SeptTaskDataManager::getInstance()->findTask(3)->getProgress(), 100);
    EXPECT_EQ(SeptTaskDataManager::getInstance()->findTask(4)->getStatus(), int(kOpenTask));
}

// A clanless player founds a clan: its events page has no history and its line-ups nobody in them,
// not the history and cards of the clan the world held before.
TEST_F(SeptEventsEndToEndTest, AFoundedClansEventsPageStartsWithoutHistoryOrCards) {
    enterHome(true);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_list_page")) << driver.lastError();
    // The player looks on to the world's last four clans before founding, which leaves the list's
    // place, which outlives the page, at the first ten for the next visit in the process.
    auto* table = dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableView"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return table->m_uRowCount == 11 || table->m_uRowCount == 5; }, "a page"))
        << driver.lastError();
    if (table->m_uRowCount == 11) {
        CCNode* nextTen = nullptr;
        ASSERT_TRUE(driver.scrollUntilShown(table, engine::CCPoint(0, 150), [&] {
            return nextTen = driver.findByMember("m_pBtnRefresh");
        })) << driver.lastError();
        ASSERT_TRUE(driver.tap(nextTen)) << driver.lastError();
    }
    ASSERT_TRUE(awaitText("Frost Spears   LV 2")) << driver.lastError();
    ASSERT_TRUE(press("m_pCreateSeptBtn")) << driver.lastError();
    ASSERT_TRUE(typeInto("m_pInputNode", "Oakens")) << driver.lastError();
    ASSERT_TRUE(press("m_pCreateBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Oakens Lv1")) << driver.lastError();

    ASSERT_TRUE(press("m_pEventBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_event_page")) << driver.lastError();
    SeptEventPage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = showing<SeptEventPage>()) != nullptr; }, "the page"));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptSlotList)) << driver.lastError();
    ASSERT_TRUE(loadingGone()) << driver.lastError();
    EXPECT_EQ(driver.findByText("Brenna"), nullptr) << "the old clan's card in the line-up";

    ASSERT_TRUE(driver.tap(tabOf(page, 2)) && driver.step(2)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetSeptEventList)) << driver.lastError();
    ASSERT_TRUE(loadingGone()) << driver.lastError();
    ASSERT_NE(page->getEventList(), nullptr);
    ASSERT_TRUE(driver.step(10));
    EXPECT_EQ(page->getEventList()->getTableView()->m_uRowCount, 1u) << "only the row that fetches more";
    EXPECT_EQ(rowOf<SeptEventItem>(page->getEventList()->getTableView(), 1), nullptr);
}
