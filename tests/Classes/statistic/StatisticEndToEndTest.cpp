// The player statistics reached as a player reaches them: a tap on the information bar of the home
// page, against the demo world; the quit button closes them.
#include <gtest/gtest.h>

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "Statistic.h"
#include "UserInfo.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCTimerLabelTTF.h"

#include <filesystem>
#include <string>

namespace {

using namespace engine;
using testsupport::UIDriver;

class StatisticEndToEndTest : public testsupport::HomePageTest {
protected:
    Statistic* openDialog() {
        CCNode* level = driver.findByMember("lv");
        UserInfo* bar = level ? dynamic_cast<UserInfo*>(level->getParent()) : nullptr;
        if (!bar || !driver.tap(bar)) return nullptr;
        Statistic* dialog = nullptr;
        driver.stepUntil([&] { return (dialog = findNode<Statistic>()) != nullptr; }, "the statistics dialog");
        return dialog;
    }
    static std::string text(CCNode* label) { return UIDriver::labelText(label); }
    static CCMenuItem* firstMenuItem(CCNode* node) {
        if (auto* item = dynamic_cast<CCMenuItem*>(node)) return item;
        CCObject* child = nullptr;
        CCARRAY_FOREACH(node ? node->getChildren() : nullptr, child)
        if (CCMenuItem* item = firstMenuItem(static_cast<CCNode*>(child))) return item;
        return nullptr;
    }
};

TEST_F(StatisticEndToEndTest, ATapOnTheInformationBarShowsThePlayersNumbersUntilQuit) {
    Statistic* dialog = openDialog();
    ASSERT_NE(dialog, nullptr) << driver.lastError();
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    ASSERT_NE(role.role_cfg, nullptr);
    EXPECT_EQ(text(dialog->label(Statistic::kName)), role.name);
    EXPECT_EQ(text(dialog->label(Statistic::kLevel)), std::to_string(role.level));
    EXPECT_EQ(text(dialog->label(Statistic::kAttack)),
              std::to_string(role.min_attack) + "-" + std::to_string(role.max_attack));
    EXPECT_EQ(text(dialog->label(Statistic::kEnergy)),
              std::to_string(role.energy) + "/" + std::to_string(role.role_cfg->max_energy));
    EXPECT_EQ(text(dialog->label(Statistic::kAttackWinRate)),
              std::to_string(Statistic::winRate(role.offense_win_count, role.offense_count)) + "%");
    EXPECT_NE(text(dialog->label(Statistic::kExtraExp)).find("% more experience"), std::string::npos);

    // The VIP number stands beside its reference, once, however often the role changes.
    CCNode* parent = dialog->vipReference()->getParent();
    dialog->refresh();
    auto* vip = dynamic_cast<CCLabelAtlasExt*>(parent->getChildByTag(Statistic::kVipNumberTag));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(std::string(vip->getString()), std::to_string(role.vip));
    int atlasLabels = 0;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(parent->getChildren(), child) atlasLabels += dynamic_cast<CCLabelAtlasExt*>(child) != nullptr;
    EXPECT_EQ(atlasLabels, 1);

    ASSERT_TRUE(driver.step(30)) << driver.lastError();  // the pop-up animation
    const std::string shot = home.file("shots/user_statistic.png");
    ASSERT_TRUE(driver.saveFrame(shot)) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(shot));

    CCMenuItem* quit = firstMenuItem(dialog->getRootNode());
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(driver.tap(quit)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<Statistic>() == nullptr; }, "the dialog closed"))
        << driver.lastError();
}

TEST(StatisticRulesTest, WinRatesAreTruncatedPercentsAndNoFightsIsNoWin) {
    const struct { int wins, count, rate; } cases[] = {{7, 9, 77}, {0, 0, 0}, {1, 3, 33}, {3, 3, 100}, {2, 0, 200}};
    for (const auto& c : cases) EXPECT_EQ(Statistic::winRate(c.wins, c.count), c.rate) << c.wins << "/" << c.count;
}

}  // namespace
