// The spending ranking's button on its activity page opens the spending rank over the hub.
#include "ActivityHubTest.h"

#include "CostRankDialog.h"
#include "RankingActivityPage.h"
#include "RankingActivityTitle.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "tools/CCTableViewExt.h"

namespace {

const int kSpendingRace = 21;

using SpendingRankEndToEndTest = ActivityHubTest;

TEST_F(SpendingRankEndToEndTest, TheRankButtonOpensTheSpendingRank) {
    ActivityMainPage* hub = openHub("m_pRechangeActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    auto* page = openEntry<RankingActivityPage>(hub, kSpendingRace);
    ASSERT_NE(page, nullptr) << driver.lastError();
    std::vector<RankingActivityTitle*> titles = rowsOf<RankingActivityTitle>(page->getScrollView());
    ASSERT_EQ(titles.size(), 1u);
    ASSERT_NE(titles[0]->getRankButton(), nullptr);
    ASSERT_TRUE(awaitIdle()) << driver.lastError();

    ASSERT_TRUE(driver.tap(titles[0]->getRankButton())) << driver.lastError();
    CostRankDialog* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = findInScene<CostRankDialog>()) != nullptr; }, "the rank"))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_CostSortList>()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return dialog->getTableView()->m_uRowCount == 5; }, "the spenders"))
        << driver.lastError();
    EXPECT_EQ(scene(), "activitypage");
    shoot("activitypage_spending_rank.png");
}

}  // namespace
