// The guard goddess reached as a player reaches her: from the home page's activity button to the
// hub's guard-goddess page, cooling down before the day's first guard; the day's counts, the
// opponent and the awards, the rules and a guard; after the day's last guard the boss is called
// for gold and guarded for a doubled award.
#include "testsupport/ActivityLists.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"

#include "ActivityMainPage.h"
#include "DynamicActivityModel.h"
#include "GuardGodnessPage.h"
#include "GuardGodnessRuleDialog.h"
#include "LoadingPage.h"
#include "NotificationManager.h"
#include "brel.pb.h"
#include "menu_nodes/CCMenuItem.h"

#include <mutex>

namespace {

using testsupport::UIDriver;

class GuardGodnessEndToEndTest : public testsupport::HomePageTest {
protected:
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        out_base::Role& role = *world.world().state<brel::S2C_GetRole>().mutable_role();
        role.set_level(40);
        role.set_presented_gold(100);
        role.set_purchased_gold(0);
    }
    uint32_t gold() {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        const out_base::Role& role = world.world().state<brel::S2C_GetRole>().role();
        return role.presented_gold() + role.purchased_gold();
    }
    void SetUp() override {
        NotificationManager::getInstance()->addObserver(&lists);
        HomePageTest::SetUp();
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        HomePageTest::TearDown();
    }
    // Every activity list asked for is in: none comes later to rebuild the hub under the test.
    bool awaitActivityLists() {
        return testsupport::awaitEveryActivityList(driver, lists,
                                                   [&] { return receivedCount(brel::ID_C2S_EnterActivitiesUI); });
    }
    // The hub's guard-goddess page, drawn with the stage's opponent.
    GuardGodnessPage* openPage(const std::string& opponentLine) {
        if (!driver.stepUntil([&] { return driver.findByMember("m_pWelfareActivityBtn"); }, "the activity button") ||
            !awaitIdle() || !awaitActivityLists())
            return nullptr;
        const int listed = lists.count;
        if (!tapMember("m_pWelfareActivityBtn")) return nullptr;
        ActivityMainPage* hub = nullptr;
        if (!driver.stepUntil(
                [&] {
                    return (hub = mainLayer<ActivityMainPage>()) && lists.count > listed && hub->getSelectedTag() > 0;
                },
                "the hub and its list", 1200) ||
            !awaitIdle() || !hub->getActivityMenuItem(7) || !driver.tap(hub->getActivityMenuItem(7)))
            return nullptr;
        GuardGodnessPage* page = nullptr;
        if (!driver.stepUntil([&] { return (page = dynamic_cast<GuardGodnessPage*>(hub->getCurrentPage())); },
                              "the page") ||
            !awaitRequest<brel::C2S_EnterGGBattleUI>() ||
            !driver.stepUntil([&] { return label("m_pLabelName") == opponentLine; }, "the opponent") || !awaitIdle())
            return nullptr;
        return page;
    }
    bool visible(const char* member) {
        engine::CCNode* node = driver.findByMember(member);
        return node && node->isVisible();
    }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    bool press(const char* member) {
        engine::CCNode* node = nullptr;
        if (!awaitIdle() ||
            !driver.stepUntil([&] { return (node = driver.findByMember(member)) && node->isVisible(); }, member))
            return false;
        return driver.tap(node) && driver.step(2);
    }
    bool awaitIdle() {
        return driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page", 1200);
    }
    // What the layout check finds on the hub with the page, one line each, and the strip's captions
    // (yellow on their plates) seen over the page: a page of the content area's size leaves them in
    // sight.
    void expectLaidOutUnderTheStrip(const std::string& page) {
        ASSERT_TRUE(driver.step(20));
        std::string lines;
        for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkRunningScene(page))
            lines += finding.line() + "\n";
        EXPECT_EQ(lines, "");
        EXPECT_GT(driver.presentedPixelsOver(driver.findByMember("m_pTableMenuNode"), 0xffff00, 40), 400);
    }
    testsupport::ActivityLists lists;
};

TEST_F(GuardGodnessEndToEndTest, TheCoolingDownStageShowsItsCountsOpponentAwardsAndRulesAndGuards) {
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pWelfareActivityBtn"); }, "the activity button"));
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pWelfareActivityBtn")) << driver.lastError();
    ActivityMainPage* hub = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (hub = mainLayer<ActivityMainPage>()) && hub->getSelectedTag() > 0; },
                                 "the hub", 1200))
        << driver.lastError();
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    ASSERT_NE(hub->getActivityMenuItem(7), nullptr);
    ASSERT_TRUE(driver.tap(hub->getActivityMenuItem(7))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return dynamic_cast<GuardGodnessPage*>(hub->getCurrentPage()); }, "the page"))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_EnterGGBattleUI>()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelName") == "Morgana draws near"; }, "the opponent"))
        << driver.lastError();
    ASSERT_TRUE(awaitIdle()) << driver.lastError();

    // The first guard of day one, not fought yet: none done, five left; the cool-down runs.
    EXPECT_EQ(label("m_pLabelGuardCount"), "Guards left today: 5");
    EXPECT_EQ(label("m_pLabelGuardDay"), "Guard 0 of 5, day 1");
    EXPECT_EQ(label("m_pLabelAwardName1"), "120 Money ");
    EXPECT_EQ(label("m_pLabelAwardName2"), "A surprise");
    EXPECT_TRUE(driver.findByMember("m_pSpriteQuestMark")->isVisible());
    EXPECT_TRUE(driver.findByMember("m_pTimeNode")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pNextLevelBtn")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pDoubleAwardBtn")->isVisible());
    EXPECT_EQ(driver.findByMember("m_pSpriteBeauty")->getPositionY(), 300.0f);
    shoot("activitypage_guard_godness.png");
    expectLaidOutUnderTheStrip("the goddess cooling down");

    ASSERT_TRUE(press("m_pHelpBtn")) << driver.lastError();
    ASSERT_TRUE(tipShown("Guard the goddess")) << driver.lastError();
    ASSERT_NE(findInScene<GuardGodnessRuleDialog>(), nullptr);
    shoot("guard_godness_rule_dialog.png");
    ASSERT_TRUE(press("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<GuardGodnessRuleDialog>() == nullptr; }, "closed"));

    // A guard goes out with the stage and no doubling.
    ASSERT_TRUE(press("m_pGuardBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_SetGGBattleMonster>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_SetGGBattleMonster>().back().info_id(), 1u);
    EXPECT_EQ(received<brel::C2S_SetGGBattleMonster>().back().is_double(), 0u);
}

TEST_F(GuardGodnessEndToEndTest, AfterTheDaysLastGuardTheBossIsCalledAndGuardedForADoubleAward) {
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        brel::S2C_GGBattleInfo& stage = world.world().state<brel::S2C_GGBattleInfo>();
        stage.set_info_id(3);
        stage.set_battle_flag(1);
        stage.set_end_flag(1);
        stage.set_boss_flag(0);
        stage.set_cd(0);
        stage.set_name("Raider");
    }
    ASSERT_NE(openPage("Raider draws near"), nullptr) << driver.lastError();
    // The day is done: the finished mark and the chase kill, no next level and no doubling.
    EXPECT_TRUE(visible("m_pSpriteGuardFinish"));
    EXPECT_TRUE(visible("m_pChaseKillBtn"));
    EXPECT_FALSE(visible("m_pNextLevelBtn"));
    EXPECT_FALSE(visible("m_pDoubleAwardBtn"));
    shoot("activitypage_guard_godness_finished.png");
    expectLaidOutUnderTheStrip("the goddess's day done");

    // The chase kill asks first; the world takes the stage's 30 gold and the boss comes.
    ASSERT_TRUE(press("m_pChaseKillBtn")) << driver.lastError();
    ASSERT_TRUE(tipShown("Call the boss for 30 gold?")) << driver.lastError();
    EXPECT_FALSE(receivedOne(brel::ID_C2S_CallGGBattleBoss));
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_CallGGBattleBoss>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_CallGGBattleBoss>().back().info_id(), 3u);
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelName") == "Bandit King draws near"; }, "the boss"))
        << driver.lastError();
    EXPECT_EQ(gold(), 70u);
    EXPECT_EQ(label("m_pLabelAwardName1"), "300 Money ");
    EXPECT_TRUE(visible("m_pDoubleAwardBtn"));
    EXPECT_FALSE(visible("m_pChaseKillBtn"));
    shoot("activitypage_guard_godness_boss.png");
    ASSERT_TRUE(driver.step(60));
    expectLaidOutUnderTheStrip("the goddess and the boss");

    // The double award asks for 20 gold; the doubled guard is fought against the boss.
    ASSERT_TRUE(press("m_pDoubleAwardBtn")) << driver.lastError();
    ASSERT_TRUE(tipShown("Double the award for 20 gold?")) << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_SetGGBattleMonster>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_SetGGBattleMonster>().back().is_double(), 1u);
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlescene"; }, "the boss's battle", 1200))
        << driver.lastError();
    EXPECT_EQ(gold(), 50u);
    std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
    EXPECT_EQ(world.world().state<brel::S2C_GGBattleInfo>().battle_flag(), 1u) << "the boss is guarded";
}

// A late activity list (the home page's, answered after the hub's own) rebuilds the hub and its page
// while the page's question is up: the answer still reaches the game, and the fresh page shows what
// follows.
TEST_F(GuardGodnessEndToEndTest, AQuestionAnsweredAfterALateListStillGuardsForTheDoubleAward) {
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        brel::S2C_GGBattleInfo& stage = world.world().state<brel::S2C_GGBattleInfo>();
        stage.set_info_id(3);
        stage.set_battle_flag(1);
        stage.set_end_flag(1);
        stage.set_boss_flag(0);
        stage.set_cd(0);
        stage.set_name("Raider");
    }
    ASSERT_NE(openPage("Raider draws near"), nullptr) << driver.lastError();
    ASSERT_TRUE(press("m_pChaseKillBtn")) << driver.lastError();
    ASSERT_TRUE(tipShown("Call the boss for 30 gold?")) << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelName") == "Bandit King draws near"; }, "the boss"))
        << driver.lastError();
    ASSERT_TRUE(press("m_pDoubleAwardBtn")) << driver.lastError();
    ASSERT_TRUE(tipShown("Double the award for 20 gold?")) << driver.lastError();
    ActivityMainPage* hub = mainLayer<ActivityMainPage>();
    ASSERT_NE(hub, nullptr);
    const int listed = lists.count;
    DynamicActivityModel::getInstance()->requestActivities();
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count > listed; }, "the late list")) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return dynamic_cast<GuardGodnessPage*>(hub->getCurrentPage()); }, "the rebuilt page"))
        << driver.lastError();
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_SetGGBattleMonster>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_SetGGBattleMonster>().back().is_double(), 1u);
    EXPECT_TRUE(driver.stepUntil([&] { return scene() == "battlescene"; }, "the boss's battle", 1200))
        << driver.lastError();
}

}  // namespace
