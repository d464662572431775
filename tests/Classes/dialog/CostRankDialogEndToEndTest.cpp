// The spending rank as a player opens it: from the home page's recharge activities, by the spending
// race's rank button, over the hub. The request on stage, the world's five players, the pictures of
// the first three places and the numbers of the others, the shaded rows and the close button;
// opened twice it asks twice.
#include <gtest/gtest.h>

#include <string>

#include "ActivityMainPage.h"
#include "NotificationManager.h"
#include "CostRankDataManager.h"
#include "CostRankDialog.h"
#include "CostRankItem.h"
#include "LoadingPage.h"
#include "RankingActivityTitle.h"
#include "brel.pb.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/ActivityLists.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCTableViewExt.h"

namespace {

using testsupport::UIDriver;
using namespace engine;

const int kLevelRace = 21;

class CostRankDialogEndToEndTest : public testsupport::HomePageTest {
protected:
    void SetUp() override {
        NotificationManager::getInstance()->addObserver(&lists);
        HomePageTest::SetUp();
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        HomePageTest::TearDown();
    }
    bool idle() {
        return driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page to close");
    }
    // The spending race's title as a player reaches it: the home page's recharge activities, then
    // the race's icon in the hub.
    // Every activity list asked for is in before the hub opens, and the hub's own after: no later
    // list rebuilds the page under the test.
    RankingActivityTitle* openRace() {
        ActivityMainPage* hub = nullptr;
        if (!idle() || !testsupport::awaitEveryActivityList(
                           driver, lists, [&] { return receivedCount(brel::ID_C2S_EnterActivitiesUI); }))
            return nullptr;
        const int listed = lists.count;
        if (!tapMember("m_pRechangeActivityBtn") ||
            !driver.stepUntil(
                [&] {
                    return (hub = mainLayer<ActivityMainPage>()) && lists.count > listed &&
                           hub->getActivityMenuItem(kLevelRace);
                },
                "the hub with the race") ||
            !idle() || !driver.tapOnWindow(hub->getActivityMenuItem(kLevelRace)))
            return nullptr;
        RankingActivityTitle* title = nullptr;
        driver.stepUntil(
            [&] { return (title = findInScene<RankingActivityTitle>()) && UIDriver::isShown(title->getRankButton()); },
            "the race's title");
        return title;
    }
    // The title's rank button clicked. The title is looked up again: the hub rebuilds its page on
    // each activity list, the home page's and its own.
    CostRankDialog* open() {
        CostRankDialog* dialog = nullptr;
        if (!idle()) return nullptr;
        RankingActivityTitle* title = findInScene<RankingActivityTitle>();
        if (!title || !driver.tapOnWindow(title->getRankButton())) return nullptr;
        driver.stepUntil([&] { return (dialog = findInScene<CostRankDialog>()) != nullptr; }, "the spending rank");
        return dialog;
    }
    CostRankItem* row(CostRankDialog* dialog, unsigned index) {
        return dynamic_cast<CostRankItem*>(dialog->getTableView()->cellAtIndex(index));
    }
    // The digits and the "th" sprite of a place below the third.
    static CCLabelAtlasExt* digitsOf(CostRankItem* item) {
        return findUnder<CCLabelAtlasExt>(item->getRankNumberNode(), [](CCLabelAtlasExt*) { return true; });
    }
    static CCSprite* thOf(CostRankItem* item) {
        CCArray* children = item->getRankNumberNode()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* sprite = dynamic_cast<CCSprite*>(children->objectAtIndex(i))) return sprite;
        return nullptr;
    }
    testsupport::ActivityLists lists;
};

TEST_F(CostRankDialogEndToEndTest, TheRankListsTheBiggestSpendersWithTheirPlaces) {
    ASSERT_NE(nullptr, openRace()) << driver.lastError();
    CostRankDialog* dialog = open();
    ASSERT_NE(nullptr, dialog) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return dialog->getTableView()->m_uRowCount == 5 && !LoadingPage::getInstance()->isShown() && row(dialog, 4);
        },
        "the rank's rows"))
        << driver.lastError();
    EXPECT_EQ(1u, receivedCount(brel::ID_C2S_CostSortList));

    struct Expected {
        const char* name;
        const char* level;
        const char* gold;
    } const expected[] = {{"Morgana", "40", "9800"},
                          {"Gawain", "35", "7200"},
                          {"Percival", "33", "5100"},
                          {"Aldric", "12", "600"},
                          {"Tristan", "20", "120"}};
    for (unsigned i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        CostRankItem* item = row(dialog, i);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(expected[i].name, UIDriver::labelText(item->getNameLabel()));
        EXPECT_EQ(expected[i].level, UIDriver::labelText(item->getLevelLabel()));
        EXPECT_EQ(expected[i].gold, UIDriver::labelText(item->getGoldLabel()));
        EXPECT_EQ(i % 2 == 0, item->getBackground()->isVisible());
        // Places 1 to 3 show their picture, the others their number.
        EXPECT_EQ(i < 3, item->getRankSprite()->isVisible());
        EXPECT_EQ(i >= 3, item->getRankNumberNode()->isVisible());
    }
    // Place 4: "4" with the "th" sprite after it; place 12: "12" with the sprite closer.
    CCLabelAtlasExt* four = digitsOf(row(dialog, 3));
    ASSERT_NE(nullptr, four);
    EXPECT_STREQ("4", four->getString());
    EXPECT_FLOAT_EQ(four->getContentSize().width + 5, thOf(row(dialog, 3))->getPositionX());
    CCLabelAtlasExt* twelve = digitsOf(row(dialog, 4));
    ASSERT_NE(nullptr, twelve);
    EXPECT_STREQ("12", twelve->getString());
    EXPECT_FLOAT_EQ(twelve->getContentSize().width - 5, thOf(row(dialog, 4))->getPositionX());
    shoot("cost_rank_dialog.png");

    // A row that moves from place 12 back to place 2 shows the picture again and hides the number.
    row(dialog, 4)->setRank(2);
    EXPECT_TRUE(row(dialog, 4)->getRankSprite()->isVisible());
    EXPECT_FALSE(row(dialog, 4)->getRankNumberNode()->isVisible());

    ASSERT_TRUE(tapAndAwait(
        findUnder<CCMenuItem>(dialog, [](CCMenuItem*) { return true; }),
        [&] { return findInScene<CostRankDialog>() == nullptr; }, "the rank closed"))
        << driver.lastError();

    // Opened again it asks again; the reply replaces the records.
    dialog = open();
    ASSERT_NE(nullptr, dialog) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] { return receivedCount(brel::ID_C2S_CostSortList) == 2 && !LoadingPage::getInstance()->isShown(); },
        "the second request"))
        << driver.lastError();
    EXPECT_EQ(5u, CostRankDataManager::getInstance()->getCount());
}

}  // namespace
