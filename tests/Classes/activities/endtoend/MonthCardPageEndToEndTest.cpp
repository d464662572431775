// The month-card page of the activity hub's second tab, reached from the home page's recharge
// button against the demo world: a player who never recharged is told to recharge first; one who
// has buys the card and takes its first day's gold.
#include "ActivityHubTest.h"

#include "CCDirector.h"
#include "DataManager.h"
#include "DynamicActivityTitle.h"
#include "MonthCardActivityCell.h"
#include "MonthCardActivityPage.h"
#include "RoleInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/LayoutCheck.h"
#include "tools/CCTimerLabelTTF.h"

namespace {

using testsupport::UIDriver;

const int kMonthCardEntry = 91;

class MonthCardPageEndToEndTest : public ActivityHubTest {
protected:
    MonthCardActivityCell* onlyRow(MonthCardActivityPage* page) {
        std::vector<MonthCardActivityCell*> rows = rowsOf<MonthCardActivityCell>(page->getScrollView());
        return rows.size() == 1 ? rows.front() : nullptr;
    }
    static std::string slotText(MonthCardActivityCell* row, int slot) {
        return UIDriver::labelText(row->getSlot(slot)->getChildByTag(MonthCardActivityCell::kTextTag));
    }
    static int gold() {
        const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
        return role.purchased_gold + role.presented_gold;
    }
};

TEST_F(MonthCardPageEndToEndTest, APlayerWhoNeverRechargedIsSentToRecharge) {
    ActivityMainPage* hub = openHub("m_pRechangeActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    auto* page = openEntry<MonthCardActivityPage>(hub, kMonthCardEntry);
    ASSERT_NE(page, nullptr) << driver.lastError();
    MonthCardActivityCell* row = onlyRow(page);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(UIDriver::labelText(row->getDescRight()), "Days used: 0/30");
    EXPECT_TRUE(row->getBuyBtn()->isEnabled());
    shoot("activitypage_month_card.png");

    ASSERT_TRUE(driver.tap(row->getBuyBtn())) << driver.lastError();
    EXPECT_TRUE(tipShown("Recharge once to buy a month card.")) << driver.lastError();
    ASSERT_TRUE(driver.tap(row->getGainBtn())) << driver.lastError();
    EXPECT_TRUE(tipShown("Buy this month card first.")) << driver.lastError();
    EXPECT_EQ(receivedCount(brel::ID_C2S_BuyMonthCard), 0u);
    EXPECT_EQ(receivedCount(brel::ID_C2S_GetAwardMonthCard), 0u);
}

class RechargedMonthCardPageEndToEndTest : public MonthCardPageEndToEndTest {
protected:
    void prepareWorld() override {
        changeRole([](out_base::Role& role) { role.set_recharge_count(1); });
    }
};

// The button shows for the month card alone once the player has recharged.
TEST_F(RechargedMonthCardPageEndToEndTest, TheCardIsBoughtAndPaysItsFirstDay) {
    ActivityMainPage* hub = openHub("m_pRechangeActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    // Recharged: no first-charge entry, so the month card comes first and shows.
    EXPECT_EQ(hub->getActivityMenuItem(501), nullptr);
    EXPECT_EQ(hub->getSelectedTag(), kMonthCardEntry);
    auto* page = openEntry<MonthCardActivityPage>(hub, kMonthCardEntry);
    ASSERT_NE(page, nullptr) << driver.lastError();
    MonthCardActivityCell* row = onlyRow(page);
    ASSERT_NE(row, nullptr);
    std::vector<DynamicActivityTitle*> title = rowsOf<DynamicActivityTitle>(page->getScrollView());
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NE(driver.findByText("Month Card"), nullptr);
    EXPECT_NE(driver.findByText("Pay once, collect gold every day for thirty days."), nullptr);
    EXPECT_TRUE(title[0]->getTimer()->isCountingDown());
    EXPECT_NE(driver.findByText("30 days of gold"), nullptr);
    EXPECT_NE(driver.findByText("120 gold a day"), nullptr);
    EXPECT_EQ(slotText(row, 0), "300 Gold ");
    EXPECT_EQ(slotText(row, 1), "120 Gold ");
    testsupport::finishImageLoads(engine::CCDirector::sharedDirector());
    ASSERT_TRUE(driver.step(5)) << driver.lastError();
    // The slots' gold captions stand clear of their icons and of the texts above them, and the
    // title block shows no empty decoration beside its title.
    std::string findings;
    for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkRunningScene("month card"))
        findings += finding.line() + "\n";
    EXPECT_EQ(findings, "");
    EXPECT_FALSE(UIDriver::isShown(driver.findByMemberUnder(title[0], "m_pExtraNode")));
    EXPECT_EQ(row->getBuyBtn()->getTag(), 1);
    EXPECT_EQ(gold(), 350);

    ASSERT_TRUE(driver.tap(row->getBuyBtn())) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_BuyMonthCard>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_BuyMonthCard>().front().month_card_id(), 1u);
    ASSERT_TRUE(tipShown("Month card bought.")) << driver.lastError();
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    row = onlyRow(page);  // the column is rebuilt
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getBuyBtn()->isEnabled());
    EXPECT_TRUE(row->getGainBtn()->isEnabled());
    ASSERT_TRUE(driver.stepUntil([] { return gold() == 50; }, "the price paid")) << driver.lastError();
    shoot("activitypage_month_card_bought.png");

    // A second purchase is refused here while the card runs.
    ASSERT_TRUE(driver.tap(row->getBuyBtn())) << driver.lastError();
    driver.step(5);
    EXPECT_EQ(receivedCount(brel::ID_C2S_BuyMonthCard), 1u);

    ASSERT_TRUE(driver.tap(row->getGainBtn())) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetAwardMonthCard>()) << driver.lastError();
    ASSERT_TRUE(tipShown("You took 120 gold.")) << driver.lastError();
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    row = onlyRow(page);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getGainBtn()->isEnabled());
    EXPECT_EQ(UIDriver::labelText(row->getDescRight()), "Days used: 1/30");
    ASSERT_TRUE(driver.stepUntil([] { return gold() == 170; }, "the day's gold")) << driver.lastError();
    shoot("activitypage_month_card_taken.png");

    ASSERT_TRUE(driver.tap(row->getGainBtn())) << driver.lastError();
    driver.step(5);
    EXPECT_EQ(receivedCount(brel::ID_C2S_GetAwardMonthCard), 1u);
}

}  // namespace
