// The guard goddess reached as a player reaches her: from the home page's activity button to the
// hub's guard-goddess page, cooling down before the day's first guard; the day's counts, the
// opponent and the awards, the rules and a guard.
#include "testsupport/HomePageTest.h"

#include "ActivityMainPage.h"
#include "GuardGodnessPage.h"
#include "GuardGodnessRuleDialog.h"
#include "LoadingPage.h"
#include "brel.pb.h"
#include "menu_nodes/CCMenuItem.h"

#include <mutex>

namespace {

using testsupport::UIDriver;

class GuardGodnessEndToEndTest : public testsupport::HomePageTest {
protected:
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(40);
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
    EXPECT_EQ(label("m_pLabelAwardName1"), "120Money");
    EXPECT_EQ(label("m_pLabelAwardName2"), "A surprise");
    EXPECT_TRUE(driver.findByMember("m_pSpriteQuestMark")->isVisible());
    EXPECT_TRUE(driver.findByMember("m_pTimeNode")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pNextLevelBtn")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pDoubleAwardBtn")->isVisible());
    EXPECT_EQ(driver.findByMember("m_pSpriteBeauty")->getPositionY(), 300.0f);
    shoot("activitypage_guard_godness.png");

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

}  // namespace
