// The activity hub and the award module reached as a player reaches them: from the home page
// against the demo world, through the hub's tabs to the dynamic and ranking activity pages, and
// through the home page's achievement button to the goals.
#include <gtest/gtest.h>
#include "NotificationIds.h"

#include "ActivityMainPage.h"
#include "ActivityMoneyTreePage.h"
#include "ActivityTreasureBoxPage.h"
#include "AwardModulePage.h"
#include "AwardModuleCell.h"
#include "ConfirmDialog.h"
#include "DoubleExpRuleDialog.h"
#include "DynamicActivityCell.h"
#include "DynamicActivityModel.h"
#include "DynamicActivityPage.h"
#include "DynamicActivityTitle.h"
#include "HomePage.h"
#include "LoadingPage.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "RankingActivityCell.h"
#include "RankingActivityPage.h"
#include "RankingActivityTitle.h"
#include "SceneManager.h"
#include "ScrollCardInfoDialog.h"
#include "SevenDayAwardDialog.h"
#include "SevendayAwardCell.h"
#include "TreasureBoxAwardDialog.h"
#include "SimpleAudioEngine.h"
#include "TipsNum.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIWindowInput.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "tools/CCBOwner.h"
#include "tools/NodeClipping.h"
#include "tools/CCDialog.h"
#include "testsupport/InfoBarText.h"
#include "testsupport/WorldRecords.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCLabelTTFEx.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTimerLabelTTF.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using engine::CCNode;
using engine::CCRect;
using testsupport::UIDriver;

const int kPageTag = 1;
const int kAchievementIcon = 7;

// Counts the server activity lists the client has taken in (kActivitiesListed): the home page and
// the hub each ask for one.
struct ActivityLists : ObserverProtocol {
    int count = 0;
    int giftLists = 0;  // the seven-day lists (notification kSevenGiftsListed)
    void onNotification(NotificationMsg* message) override {
        count += message->id == kActivitiesListed;
        giftLists += message->id == kSevenGiftsListed;
    }
};

class ActivityPagesEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.start()) << world.error(); }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    void enterHomePage() {
        NotificationManager::getInstance()->addObserver(&lists);
        ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")))) << driver.lastError();
        ASSERT_NE(pageAs<HomePage>(), nullptr);
    }

    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    template <typename Page>
    Page* pageAs() {
        engine::CCScene* running = driver.runningScene();
        return dynamic_cast<Page*>(running ? running->getChildByTag(kPageTag) : nullptr);
    }
    // Taps the home page's button once it shows (and the lists the home page asked for are in) and
    // waits for the page of the scene to run.
    template <typename Page>
    Page* openFromHome(CCNode* button, const std::string& name) {
        if (!button || !driver.stepUntil([button] { return button->isVisible(); }, "the button") || !awaitIdle() ||
            !driver.stepUntil([&] { return lists.count >= int(countReceived(brel::ID_C2S_EnterActivitiesUI)); },
                              "every activity list asked for") ||
            !driver.tap(button))
            return nullptr;
        if (!driver.stepUntil([&] { return scene() == name && pageAs<Page>(); }, "the scene " + name, 1200))
            return nullptr;
        return pageAs<Page>();
    }
    // The loading page is down and nothing swallows the next touch.
    bool awaitIdle() {
        return driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page to close",
                                1200);
    }
    size_t countReceived(uint32_t id) {
        size_t n = 0;
        for (const devserver::Frame& frame : world.server().game().received()) n += frame.command == id;
        return n;
    }
    std::string lastReceived(uint32_t id) {
        std::string body;
        for (const devserver::Frame& frame : world.server().game().received())
            if (frame.command == id) body = frame.body;
        return body;
    }
    bool awaitRequest(uint32_t id, size_t count) {
        return driver.stepUntil([&] { return countReceived(id) >= count; }, "request " + std::to_string(id), 1200);
    }
    void shot(const char* name) {
        const std::string path = home.file(std::string("shots/") + name);
        ASSERT_TRUE(driver.saveFrame(path)) << driver.lastError();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    // The column of an activity page: the title block first, then its rows.
    template <typename Row>
    static std::vector<Row*> rowsOf(engine::extension::CCScrollView* view) {
        std::vector<Row*> rows;
        CCNode* column = view ? view->getContainer() : nullptr;
        const unsigned count = column ? column->getChildrenCount() : 0;
        for (unsigned i = 0; i < count; ++i)
            if (Row* row = dynamic_cast<Row*>(column->getChildren()->objectAtIndex(i))) rows.push_back(row);
        return rows;
    }
    // The first node of the running scene of that class, depth first.
    template <typename Node>
    Node* findOf(CCNode* from = nullptr) {
        if (!from) from = driver.runningScene();
        if (Node* found = dynamic_cast<Node*>(from)) return found;
        const unsigned count = from ? from->getChildrenCount() : 0;
        for (unsigned i = 0; i < count; ++i)
            if (Node* found = findOf<Node>(static_cast<CCNode*>(from->getChildren()->objectAtIndex(i)))) return found;
        return nullptr;
    }
    // The achievement page, opened from the home page by its function icon once nothing loads; null
    // when it does not open.
    AwardModulePage* openAchievementPage() {
        if (!awaitIdle() || !testsupport::tapFunctionIcon(driver, kAchievementIcon) ||
            !driver.stepUntil([&] { return scene() == "achievementpage" && pageAs<AwardModulePage>(); },
                              "the award module", 1200))
            return nullptr;
        return pageAs<AwardModulePage>();
    }
    // The hub of the home page's activity button, once its list has come (its first entry is
    // selected) and nothing loads.
    ActivityMainPage* openHub(const char* button) {
        const int listed = lists.count;
        ActivityMainPage* hub = openFromHome<ActivityMainPage>(driver.findByMember(button), "activitypage");
        if (!hub ||
            !driver.stepUntil([&] { return lists.count > listed && hub->getSelectedTag() > 0; }, "the hub's list"))
            return nullptr;
        return awaitIdle() ? hub : nullptr;
    }
    template <typename Title>
    static Title* titleOf(engine::extension::CCScrollView* view) {
        CCNode* column = view ? view->getContainer() : nullptr;
        return column && column->getChildrenCount() ? dynamic_cast<Title*>(column->getChildren()->objectAtIndex(0))
                                                    : nullptr;
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
    ActivityLists lists;
};

TEST_F(ActivityPagesEndToEndTest, TheFirstTabShowsTheDailyGiftAndClaimsItsOpenTier) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    const size_t asked = countReceived(brel::ID_C2S_EnterActivitiesUI);
    const int listed = lists.count;
    ActivityMainPage* hub =
        openFromHome<ActivityMainPage>(driver.findByMember("m_pNewZoneActivityBtn"), "activitypage");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    EXPECT_EQ(hub->getTab(), 1);
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_EnterActivitiesUI, asked + 1)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count > listed; }, "the hub's list")) << driver.lastError();
    EXPECT_GE(countReceived(brel::ID_C2S_GetWorldBossBattleInfo), 1u);
    // The list brings the year-long gift (activity 11 of tab 1), selected as the first entry.
    ASSERT_TRUE(driver.stepUntil([&] { return dynamic_cast<DynamicActivityPage*>(hub->getCurrentPage()); },
                                 "the dynamic activity page"))
        << driver.lastError();
    EXPECT_EQ(hub->getSelectedTag(), 11);
    engine::CCMenuItem* icon = hub->getActivityMenuItem(11);
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(driver.findByText("Daily gift"), nullptr);

    auto* page = static_cast<DynamicActivityPage*>(hub->getCurrentPage());
    // Details first (never loaded), then the tiers' counters.
    ASSERT_TRUE(driver.stepUntil([&] { return rowsOf<DynamicActivityCell>(page->getScrollView()).size() == 2; },
                                 "the two tiers"))
        << driver.lastError();
    EXPECT_EQ(countReceived(brel::ID_C2S_EnterActivityUI), 1u);
    EXPECT_GE(countReceived(brel::ID_C2S_ConfigurableActivityState), 1u);
    auto* title = titleOf<DynamicActivityTitle>(page->getScrollView());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(UIDriver::labelText(driver.findByText("Claim a gift every day of the year.")),
              "Claim a gift every day of the year.");
    EXPECT_TRUE(title->getTimer()->isCountingDown());
    EXPECT_FALSE(title->getRechargeMenu()->isVisible());  // type 3 is not recharge-bound
    std::vector<DynamicActivityCell*> rows = rowsOf<DynamicActivityCell>(page->getScrollView());
    EXPECT_EQ(UIDriver::labelText(rows[0]->getDescLabel()), "A handful of gold(0/1)");
    EXPECT_EQ(UIDriver::labelText(rows[1]->getDescLabel()), "A knight(1/1)");
    // No conditions: the rewards fill the slots from the first, the sign after the last hidden.
    EXPECT_TRUE(rows[1]->getSlot(0)->isVisible());
    EXPECT_TRUE(rows[1]->getSlot(1)->isVisible());
    EXPECT_FALSE(rows[1]->getSlot(2)->isVisible());
    EXPECT_TRUE(rows[1]->getOperator(0)->isVisible());
    EXPECT_FALSE(rows[1]->getOperator(1)->isVisible());
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    shot("activitypage_dynamic.png");

    // The second tier was claimed already: refused here, nothing sent.
    ASSERT_TRUE(driver.tap(rows[1]->getButton())) << driver.lastError();
    driver.step(10);
    EXPECT_EQ(countReceived(brel::ID_C2S_GetConfigurableActivityReward), 0u);

    const size_t states = countReceived(brel::ID_C2S_ConfigurableActivityState);
    ASSERT_TRUE(driver.tap(rows[0]->getButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetConfigurableActivityReward, 1)) << driver.lastError();
    brel::C2S_GetConfigurableActivityReward claim;
    ASSERT_TRUE(claim.ParseFromString(lastReceived(brel::ID_C2S_GetConfigurableActivityReward)));
    EXPECT_EQ(claim.id(), 11u);
    EXPECT_EQ(claim.branch_id(), 1u);
    // The counters come again and the tiers are rebuilt.
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ConfigurableActivityState, states + 1)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            std::vector<DynamicActivityCell*> now = rowsOf<DynamicActivityCell>(page->getScrollView());
            return now.size() == 2 && UIDriver::labelText(now[0]->getDescLabel()) == "A handful of gold(1/1)";
        },
        "the claimed tier"))
        << driver.lastError();
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    shot("activitypage_dynamic_claimed.png");

    // The second tier's knight: a drag leaves the icon where it stands, a touch opens its card.
    CCNode* knight = rowsOf<DynamicActivityCell>(page->getScrollView())[1]->getSlot(0);
    const engine::CCPoint before = knight->getPosition();
    const engine::CCSize size = knight->getContentSize();
    const engine::CCPoint centre =
        knight->getParent()->convertToWorldSpace(knight->getPosition()) + engine::CCPoint(size.width * 0.1f, 0);
    ASSERT_TRUE(driver.dragOnWindow(centre, centre + engine::CCPoint(80, 30))) << driver.lastError();
    driver.step(30);
    EXPECT_EQ(knight->getPosition().x, before.x);
    EXPECT_EQ(knight->getPosition().y, before.y);
    ASSERT_TRUE(driver.tap(knight)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findOf<ScrollCardInfoDialog>() != nullptr; }, "the knight's card"))
        << driver.lastError();
    shot("activitypage_dynamic_knight.png");
}

TEST_F(ActivityPagesEndToEndTest, TheSecondTabShowsTheLevelRaceBeforeItSettles) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ActivityMainPage* hub = openHub("m_pRechangeActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    EXPECT_EQ(hub->getTab(), 2);
    // The first charge comes first (the player has not recharged) and opens nothing here.
    EXPECT_EQ(hub->getSelectedTag(), 501);
    ASSERT_NE(hub->getActivityMenuItem(21), nullptr);
    ASSERT_TRUE(driver.tap(hub->getActivityMenuItem(21))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return dynamic_cast<RankingActivityPage*>(hub->getCurrentPage()); },
                                 "the ranking activity page"))
        << driver.lastError();
    EXPECT_EQ(hub->getSelectedTag(), 21);
    auto* page = static_cast<RankingActivityPage*>(hub->getCurrentPage());
    std::vector<RankingActivityCell*> rows = rowsOf<RankingActivityCell>(page->getScrollView());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(UIDriver::labelText(rows[0]->getDescLabel()), "First place(0/1)");
    EXPECT_EQ(UIDriver::labelText(rows[1]->getDescLabel()), "Places 2 to 10(0/1)");
    // Before the settlement nothing can be claimed, and the title counts down to it.
    EXPECT_FALSE(rows[0]->getButton()->isEnabled());
    EXPECT_FALSE(rows[1]->getButton()->isEnabled());
    auto* title = titleOf<RankingActivityTitle>(page->getScrollView());
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->getTimer()->isVisible());
    EXPECT_NE(driver.findByText("Level race"), nullptr);
    shot("activitypage_ranking.png");

    // Touching the selected icon again changes nothing.
    ASSERT_TRUE(driver.tap(hub->getActivityMenuItem(21))) << driver.lastError();
    driver.step(5);
    EXPECT_EQ(hub->getCurrentPage(), page);
}

TEST_F(ActivityPagesEndToEndTest, TheAchievementButtonListsTheGoalsAndClaimsAFinishedOne) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    AwardModulePage* page = openAchievementPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    // Goal 1 (level 5 reached) is finished and comes first; 2 and 4 follow; 3 was claimed.
    CCTableViewExt* list = page->getTableView();
    // The goal list of the login burst may come after the page opened: the page redraws on it.
    ASSERT_TRUE(driver.stepUntil([&] { return list->m_uRowCount == 3u; }, "the goal list")) << driver.lastError();
    EXPECT_EQ(page->getTabBadge(AwardModulePage::kTabMenuIndexAll)->getNumLabel()->getString(), std::string("1"));
    EXPECT_TRUE(page->getTabBadge(AwardModulePage::kTabMenuIndexDaily)->isVisible());
    EXPECT_FALSE(page->getTabBadge(AwardModulePage::kTabMenuIndexAchievement)->isVisible());
    CCNode* name = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (name = driver.findByText("Reach level 5")) != nullptr; }, "goal 1"))
        << driver.lastError();
    EXPECT_NE(driver.findByText("5/5"), nullptr);  // the level goal shows its progress over its target
    EXPECT_NE(driver.findByText("1/3"), nullptr);
    shot("achievementpage.png");

    AwardModuleCell* cell = nullptr;
    for (CCNode* at = name; at && !cell; at = at->getParent()) cell = dynamic_cast<AwardModuleCell*>(at);
    ASSERT_NE(cell, nullptr);
    engine::CCMenuItem* claim = cell->getCellButton();
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->isEnabled());
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const engine::CCSize size = claim->getContentSize();
            const engine::CCPoint middle = claim->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
            return list->getViewRectInWorld().containsPoint(middle);
        },
        "the row in sight"))
        << driver.lastError();
    const uint32_t gold = testsupport::goldOf(testsupport::worldRole(world));
    ASSERT_TRUE(driver.tap(claim)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ReceiveAwardModuleAward, 1)) << driver.lastError();
    brel::C2S_ReceiveAwardModuleAward sent;
    ASSERT_TRUE(sent.ParseFromString(lastReceived(brel::ID_C2S_ReceiveAwardModuleAward)));
    EXPECT_EQ(sent.award_info_id(), 1u);
    // The claim's text shows, and the new goal list leaves the claimed goal out.
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Level 5 reached: 100 gold.") != nullptr; },
                                 "the claim's text"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return list->m_uRowCount == 2u; }, "the new goal list")) << driver.lastError();
    EXPECT_FALSE(page->getTabBadge(AwardModulePage::kTabMenuIndexAll)->isVisible());
    // The 100 gold the text tells are the world's, and the home page's bar shows them.
    EXPECT_EQ(testsupport::goldOf(testsupport::worldRole(world)), gold + 100);
    // The claim's dialog closes, and the page's back button, the one button of its top right
    // corner, leads home.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Level 5 reached: 100 gold.") == nullptr; },
                                 "the claim's dialog closed"))
        << driver.lastError();
    std::vector<CCNode*> nodes{page};
    CCNode* back = nullptr;
    for (size_t i = 0; i < nodes.size() && !back; ++i) {
        for (unsigned c = 0; c < nodes[i]->getChildrenCount(); ++c)
            nodes.push_back(static_cast<CCNode*>(nodes[i]->getChildren()->objectAtIndex(c)));
        const engine::CCPoint at = nodes[i]->convertToWorldSpace(engine::CCPoint(0, 0));
        if (dynamic_cast<engine::CCMenuItem*>(nodes[i]) && at.x > 480 && at.y > 840) back = nodes[i];
    }
    ASSERT_TRUE(driver.tap(back)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "home")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return testsupport::infoBarText(driver, "gold") == std::to_string(gold + 100); },
                                 "the gold on the bar"))
        << driver.lastError() << " the bar shows \"" << testsupport::infoBarText(driver, "gold") << "\"";
    shot("achievementpage_claimed.png");
}

// Escape on a page, as a person at a desk presses it, leaves as the page's Back does: the
// achievement page names no Back of its own, and its back button leads home.
TEST_F(ActivityPagesEndToEndTest, EscapeOnTheAchievementPageLeadsHomeAsItsBackDoes) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    AwardModulePage* page = openAchievementPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "home")) << driver.lastError();
}

TEST_F(ActivityPagesEndToEndTest, TheFourthTabWatersTheMoneyTreeAndVisitsAFriend) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ActivityMainPage* hub = openHub("m_pWelfareActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    EXPECT_EQ(hub->getTab(), 4);
    ASSERT_NE(hub->getActivityMenuItem(4), nullptr);
    ASSERT_NE(hub->getActivityMenuItem(3), nullptr);
    EXPECT_EQ(hub->getActivityMenuItem(7), nullptr);  // the goddess opens at level 15
    // The money tree comes first in the table and is selected.
    ASSERT_TRUE(
        driver.stepUntil([&] { return dynamic_cast<ActivityMoneyTreePage*>(hub->getCurrentPage()); }, "the money tree"))
        << driver.lastError();
    auto* page = static_cast<ActivityMoneyTreePage*>(hub->getCurrentPage());
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    // The player's tree was watered twice by the friends.
    EXPECT_EQ(UIDriver::labelText(page->getTreeName()), "My money tree");
    ASSERT_NE(page->getWaterCountLabel(), nullptr);
    EXPECT_EQ(std::string(page->getWaterCountLabel()->getString()), "2/10");
    EXPECT_NE(driver.findByText("Waterings left today: 8"), nullptr);
    EXPECT_TRUE(page->getWaterBtn()->isVisible());
    EXPECT_FALSE(page->getBackBtn()->isVisible());
    EXPECT_EQ(page->getFriendTable()->m_uRowCount, 2u);
    shot("activitypage_money_tree.png");

    ASSERT_TRUE(driver.tapOnWindow(page->getWaterBtn())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_WaterMoneyTree, 1)) << driver.lastError();
    brel::C2S_WaterMoneyTree water;
    ASSERT_TRUE(water.ParseFromString(lastReceived(brel::ID_C2S_WaterMoneyTree)));
    EXPECT_EQ(water.dst_role_id(), 10001u);
    // The watering tells what it earned and counts on the tree.
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("Collected 200 money") != nullptr; }, "the tip"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return std::string(page->getWaterCountLabel()->getString()) == "3/10"; },
                                 "the third watering counted"))
        << driver.lastError();
    EXPECT_NE(driver.findByText("Waterings left today: 7"), nullptr);
    // Once a day: a second watering is refused and counts nothing.
    ASSERT_TRUE(driver.tapOnWindow(page->getWaterBtn())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_WaterMoneyTree, 2)) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(std::string(page->getWaterCountLabel()->getString()), "3/10");

    // Brenna's row shows her tree.
    CCNode* brenna = driver.findByText("Brenna");
    ASSERT_NE(brenna, nullptr);
    const size_t asked = countReceived(brel::ID_C2S_GetMoneyTreeInfo);
    ASSERT_TRUE(driver.tap(brenna->getParent())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetMoneyTreeInfo, asked + 1)) << driver.lastError();
    EXPECT_EQ(page->getShownRoleId(), 20001u);
    EXPECT_EQ(UIDriver::labelText(page->getTreeName()), "Brenna's money tree");
    EXPECT_TRUE(page->getBackBtn()->isVisible());
    shot("activitypage_money_tree_friend.png");

    // So does Corwin's, whose tree the player watered once.
    CCNode* corwin = driver.findByText("Corwin");
    ASSERT_NE(corwin, nullptr);
    ASSERT_TRUE(driver.tap(corwin->getParent())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetMoneyTreeInfo, asked + 2)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(page->getTreeName()) == "Corwin's money tree"; },
                                 "Corwin's tree"))
        << driver.lastError();
    EXPECT_EQ(std::string(page->getWaterCountLabel()->getString()), "1/10");
}

TEST_F(ActivityPagesEndToEndTest, TheTreasureBoxOpensTheFirstBoxAndTheNextFromItsResult) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ActivityMainPage* hub = openHub("m_pWelfareActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(hub->getActivityMenuItem(3))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return dynamic_cast<ActivityTreasureBoxPage*>(hub->getCurrentPage()); },
                                 "the treasure box"))
        << driver.lastError();
    auto* page = static_cast<ActivityTreasureBoxPage*>(hub->getCurrentPage());
    EXPECT_EQ(page->getActivityId(), 301);
    EXPECT_EQ(UIDriver::labelText(page->getRestCountLabel()), "0/8");
    EXPECT_EQ(UIDriver::labelText(page->getNeedGoldLabel()), "100");
    EXPECT_EQ(UIDriver::labelText(page->getHaveGoldLabel()), "350");
    // The demo's boxes have no end time: neither a countdown nor its background shows.
    CCNode* timerBg = driver.findByMemberUnder(page, "m_pTimerBg");
    ASSERT_NE(timerBg, nullptr);
    EXPECT_FALSE(timerBg->isVisible());
    EXPECT_EQ(UIDriver::labelText(driver.findByMemberUnder(page, "m_pLeftTime")), "");
    // The box row's amount follows its caption on one line, so the player reads what the number is.
    CCNode* caption = driver.findByText("Prize:");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(page->getAmountLabel(), nullptr);
    EXPECT_EQ(UIDriver::labelText(page->getAmountLabel()), "150");
    const CCRect captionBox = nodeWorldRect(caption, caption->getContentSize());
    const CCRect amountBox = nodeWorldRect(page->getAmountLabel(), page->getAmountLabel()->getContentSize());
    EXPECT_TRUE(UIDriver::isShown(caption));
    EXPECT_NEAR(captionBox.getMinY() + captionBox.getMaxY(), amountBox.getMinY() + amountBox.getMaxY(),
                8.0f);  // one middle
    EXPECT_LE(captionBox.getMaxX(), amountBox.getMinX());
    EXPECT_GE(captionBox.getMaxX(), amountBox.getMinX() - 30.0f);
    // So does the count of the boxes opened, after its own caption.
    CCNode* opened = driver.findByText("Boxes opened:");
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(UIDriver::isShown(opened));
    const CCRect openedBox = nodeWorldRect(opened, opened->getContentSize());
    const CCRect countBox = nodeWorldRect(page->getRestCountLabel(), page->getRestCountLabel()->getContentSize());
    EXPECT_NEAR(openedBox.getMinY() + openedBox.getMaxY(), countBox.getMinY() + countBox.getMaxY(), 8.0f);
    EXPECT_LE(openedBox.getMaxX(), countBox.getMinX());
    EXPECT_GE(openedBox.getMaxX(), countBox.getMinX() - 30.0f);
    EXPECT_FALSE(openedBox.intersectsRect(captionBox)) << "the two captions stand apart";
    shot("activitypage_treasure_box.png");

    ASSERT_TRUE(driver.tap(page->getGoldBtn())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_FinishActivity, 1)) << driver.lastError();
    brel::C2S_FinishActivity open;
    ASSERT_TRUE(open.ParseFromString(lastReceived(brel::ID_C2S_FinishActivity)));
    EXPECT_EQ(open.activity_info_id(), 301u);
    EXPECT_FALSE(page->getGoldBtn()->isEnabled());
    // The particles, the bounce, then the result: 150 gold won, 50 more than the box cost, seven
    // boxes left; the page shows the gold the player holds now.
    TreasureBoxAwardDialog* result = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (result = findOf<TreasureBoxAwardDialog>()) != nullptr; },
                                 "the box's result", 1200))
        << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(driver.findByMemberUnder(result, "m_pLabelGetGold")), "150");
    EXPECT_EQ(UIDriver::labelText(driver.findByMemberUnder(result, "m_pLabelEarnGold")), "50");
    EXPECT_EQ(UIDriver::labelText(driver.findByMemberUnder(result, "m_pLabelThrowCount")), "7");
    EXPECT_EQ(UIDriver::labelText(page->getHaveGoldLabel()), "400");
    EXPECT_EQ(UIDriver::labelText(page->getRestCountLabel()), "1/8");
    EXPECT_EQ(page->getActivityId(), 302);
    shot("activitypage_treasure_box_result.png");

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pConfirmBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_FinishActivity, 2)) << driver.lastError();
    ASSERT_TRUE(open.ParseFromString(lastReceived(brel::ID_C2S_FinishActivity)));
    EXPECT_EQ(open.activity_info_id(), 302u);
}

TEST_F(ActivityPagesEndToEndTest, TheSevenDayEntryOpensItsDialogAndReceivesTheFirstGift) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    // The demo player took today's gift; a new day's comes with the list the home page asks for when
    // it is entered again (after its entry, so it opens nothing there).
    ASSERT_TRUE(driver.stepUntil([&] { return lists.giftLists >= 2; }, "the login's and the page's gift lists"))
        << driver.lastError();
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetSevendayGiftList>().mutable_giftlist(0)->set_state(1);
    }
    ASSERT_NE(openHub("m_pNewZoneActivityBtn"), nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return lists.giftLists >= 3 && scene() == "homepage"; }, "the new gift list"))
        << driver.lastError();
    ActivityMainPage* hub = openHub("m_pNewZoneActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    ASSERT_NE(hub->getActivityMenuItem(6), nullptr);
    ASSERT_TRUE(driver.tap(hub->getActivityMenuItem(6))) << driver.lastError();
    SevenDayAwardDialog* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = findOf<SevenDayAwardDialog>()) != nullptr; }, "the dialog"))
        << driver.lastError();
    // Day 1 is receivable, the others are covered; the seventh button carries its gift's id.
    auto* first =
        dynamic_cast<SevendayAwardCell*>(dialog->getDayButton(1)->getChildByTag(SevenDayAwardDialog::kCellTag));
    auto* second =
        dynamic_cast<SevendayAwardCell*>(dialog->getDayButton(2)->getChildByTag(SevenDayAwardDialog::kCellTag));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(UIDriver::labelText(first->getNameLabel()), "200 gold");
    EXPECT_FALSE(first->getMask()->isVisible());
    EXPECT_TRUE(second->getMask()->isVisible());
    EXPECT_EQ(dialog->getDayButton(7)->getTag(), 7);
    shot("seven_day_award_dialog.png");

    // A day not open yet only tells so.
    ASSERT_TRUE(driver.tap(dialog->getDayButton(2))) << driver.lastError();
    driver.step(5);
    EXPECT_EQ(countReceived(brel::ID_C2S_ReceiveSevendayGift), 0u);
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pReceiveBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ReceiveSevendayGift, 1)) << driver.lastError();
    brel::C2S_ReceiveSevendayGift sent;
    ASSERT_TRUE(sent.ParseFromString(lastReceived(brel::ID_C2S_ReceiveSevendayGift)));
    EXPECT_EQ(sent.id(), 1u);
    ASSERT_TRUE(driver.stepUntil([&] { return first->getStatus()->isVisible(); }, "the received stamp"))
        << driver.lastError();
    EXPECT_NE(driver.findByText("Welcome! Here is your first day's gold."), nullptr);
    shot("seven_day_award_dialog_received.png");
}

TEST_F(ActivityPagesEndToEndTest, TheDoubleExperienceButtonShowsTheTimeLeft) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    CCNode* button = driver.findByMember("m_pDoubleExpBtn");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return button->isVisible(); }, "the double-experience button"))
        << driver.lastError();
    const size_t asked = countReceived(brel::ID_C2S_GetExtraServerStatus);
    ASSERT_TRUE(driver.tap(button)) << driver.lastError();
    DoubleExpRuleDialog* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = findOf<DoubleExpRuleDialog>()) != nullptr; }, "the rules"))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetExtraServerStatus, asked + 1)) << driver.lastError();
    // Two hours left: 0 days, 02 hours, 00 minutes and a few seconds less than a minute.
    ASSERT_TRUE(driver.stepUntil([&] { return dialog->getTimer()->isCountingDown(); }, "the countdown"))
        << driver.lastError();
    EXPECT_GT(dialog->getTimer()->getRemaining(), 7000);
    EXPECT_LE(dialog->getTimer()->getRemaining(), 7200);
    EXPECT_EQ(UIDriver::labelText(dialog->getTimer()).rfind("0d01h59m", 0) == 0 ||
                  UIDriver::labelText(dialog->getTimer()).rfind("0d02h00m", 0) == 0,
              true)
        << UIDriver::labelText(dialog->getTimer());
    shot("double_exp_rule.png");
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findOf<DoubleExpRuleDialog>() == nullptr; }, "the rules to close"))
        << driver.lastError();
}

}  // namespace

// The main menu at the foot of the hub takes clicks on the window: home, line-up and the task
// road each lead to their scene, whichever tab the hub was opened on.
TEST_F(ActivityPagesEndToEndTest, TheMainMenuAtTheFootOfTheHubLeadsToItsScenes) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    struct Case {
        const char* hubButton;
        const char* menuButton;
        const char* scene;
    };
    for (const Case& c : {Case{"m_pNewZoneActivityBtn", "m_pHomeBtn", "homepage"},
                          Case{"m_pRechangeActivityBtn", "m_pHomeBtn", "homepage"},
                          Case{"m_pNewZoneActivityBtn", "m_pLineupBtn", "lineuppage"}}) {
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "home")) << driver.lastError();
        ASSERT_NE(openHub(c.hubButton), nullptr) << driver.lastError();
        ASSERT_TRUE(driver.tapOnWindow(driver.findByMember(c.menuButton))) << driver.lastError();
        EXPECT_TRUE(driver.stepUntil([&] { return scene() == c.scene; }, c.scene)) << c.hubButton << driver.lastError();
        if (scene() != "homepage") {
            ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
        }
    }
}

// The money tree opened a second time finds its background in the cache: the loading page it shows
// goes with it at once, and the page and the main menu take clicks again.
TEST_F(ActivityPagesEndToEndTest, TheMoneyTreeOpenedAgainLeavesNoLoadingPageOverTheHub) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ActivityMainPage* hub = openHub("m_pWelfareActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return dynamic_cast<ActivityMoneyTreePage*>(hub->getCurrentPage()); }, "the money tree"))
        << driver.lastError();
    const int moneyTree = hub->getSelectedTag();
    const int other = moneyTree == 4 ? 3 : 4;
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(hub->getActivityMenuItem(other))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return hub->getSelectedTag() == other; }, "the other activity"))
        << driver.lastError();
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(hub->getActivityMenuItem(moneyTree))) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return dynamic_cast<ActivityMoneyTreePage*>(hub->getCurrentPage()); }, "the money tree"))
        << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the cached background", 60))
        << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "the home page", 60)) << driver.lastError();
}

// A list that comes late (the home page's, answered after the hub's own) rebuilds the strip and the
// page: the hub lets go of the page it showed, and the fresh one is whole and takes claims.
TEST_F(ActivityPagesEndToEndTest, ALateListGivesAFreshPageAndLetsGoOfTheOld) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ActivityMainPage* hub = openHub("m_pNewZoneActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return dynamic_cast<DynamicActivityPage*>(hub->getCurrentPage()); },
                                 "the dynamic activity page"))
        << driver.lastError();
    BaseActivityPage* old = hub->getCurrentPage();
    old->retain();
    const int listed = lists.count;
    DynamicActivityModel::getInstance()->requestActivities();
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count > listed; }, "the late list")) << driver.lastError();
    auto* page = dynamic_cast<DynamicActivityPage*>(hub->getCurrentPage());
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->retainCount(), 1u) << "only the test holds the page the late list replaced";
    old->release();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(hub->getSelectedTag(), 11);
    ASSERT_NE(hub->getActivityMenuItem(11), nullptr);

    ASSERT_TRUE(driver.stepUntil([&] { return rowsOf<DynamicActivityCell>(page->getScrollView()).size() == 2; },
                                 "the fresh page's tiers"))
        << driver.lastError();
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(rowsOf<DynamicActivityCell>(page->getScrollView())[0]->getButton()))
        << driver.lastError();
    EXPECT_TRUE(awaitRequest(brel::ID_C2S_GetConfigurableActivityReward, 1)) << driver.lastError();
}

// The first-charge entry opens its dialog when the recharge tab's list comes; a later list opens no
// second one over it.
TEST_F(ActivityPagesEndToEndTest, ALateListOpensNoSecondDialogOverTheFirst) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ActivityMainPage* hub = openHub("m_pRechangeActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    std::function<int(CCNode*)> dialogsUnder = [&](CCNode* node) {
        int n = dynamic_cast<CCDialog*>(node) != nullptr;
        for (unsigned i = 0; node && i < node->getChildrenCount(); ++i)
            n += dialogsUnder(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)));
        return n;
    };
    ASSERT_TRUE(driver.stepUntil([&] { return dialogsUnder(driver.runningScene()) == 1; }, "the first-charge dialog"))
        << driver.lastError();
    const int listed = lists.count;
    DynamicActivityModel::getInstance()->requestActivities();
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count > listed; }, "the late list")) << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    EXPECT_EQ(dialogsUnder(driver.runningScene()), 1);
}
