// The home page reached as a player reaches it: the demo account logged in against the demo
// world, the initial burst in, the home page opened; its bar, its requests and its main menu.
#include <gtest/gtest.h>

#include "SceneManager.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::UIDriver;

class HomePageEndToEndTest : public testsupport::HomePageTest {
protected:
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    // Clicks the button and waits for its scene.
    bool pressAndAwaitScene(const char* member, const std::string& awaited) {
        return tapMember(member) && driver.stepUntil([&] { return scene() == awaited; }, "the scene " + awaited);
    }
};

TEST_F(HomePageEndToEndTest, BarShowsTheWorldsRoleAndThePageAsksForItsActivitiesAndTheirStates) {
    const out_base::Role& role = world.world().state<brel::S2C_GetRole>().role();
    EXPECT_EQ(label("name"), role.name());
    EXPECT_EQ(label("lv"), std::to_string(role.level()));
    EXPECT_EQ(label("gold"), std::to_string(role.purchased_gold() + role.presented_gold()));
    EXPECT_EQ(label("money"), std::to_string(role.safe_money() + role.unsafe_money()));
    // The clan standing once the clan's details are in: the player's contribution and exploit.
    const out_base::Sept& clan = world.world().state<brel::S2C_Sept>().sm();
    ASSERT_GT(clan.my_contribute(), 0u);
    EXPECT_TRUE(driver.stepUntil([&] { return label("banggong") == std::to_string(clan.my_contribute()); },
                                 "the contribution on the bar"))
        << driver.lastError();
    EXPECT_EQ(label("weimin"), std::to_string(clan.my_exploit()));

    const std::vector<uint32_t> expected = {brel::ID_C2S_GetSynthesis,          brel::ID_C2S_GetExtraServerStatus,
                                            brel::ID_C2S_GetRankActivity,       brel::ID_C2S_GetMonthCardConfig,
                                            brel::ID_C2S_GetSevendayGiftList,   brel::ID_C2S_EnterGGBattleUI,
                                            brel::ID_C2S_GetWorldBossBattleInfo};
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const std::vector<uint32_t> ids = received();
            return std::find(ids.begin(), ids.end(), expected.back()) != ids.end();
        },
        "the home page's requests"))
        << driver.lastError();
    std::vector<uint32_t> ids = received();
    for (uint32_t id : expected) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    // The server's activities are asked for by the page itself, after its synthesis list.
    const auto synthesis = std::find(ids.begin(), ids.end(), uint32_t(brel::ID_C2S_GetSynthesis));
    EXPECT_NE(std::find(synthesis, ids.end(), uint32_t(brel::ID_C2S_EnterActivitiesUI)), ids.end());

    const std::string shot = home.file("shots/homepage.png");
    ASSERT_TRUE(driver.saveFrame(shot)) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(HomePageEndToEndTest, MainMenuAndPageButtonsSwitchScenes) {
    ASSERT_TRUE(pressAndAwaitScene("m_pLineupBtn", "lineuppage")) << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("lineuppage"));
    ASSERT_TRUE(pressAndAwaitScene("m_pHomeBtn", "homepage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pVIPBtn") != nullptr; }, "the home page"))
        << driver.lastError();
    ASSERT_TRUE(pressAndAwaitScene("m_pVIPBtn", "vip_main_page")) << driver.lastError();
    ASSERT_TRUE(pressAndAwaitScene("m_pBattleBtn", "plunderpage")) << driver.lastError();
}

}  // namespace
