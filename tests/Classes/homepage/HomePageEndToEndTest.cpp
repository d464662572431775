// The home page reached as a player reaches it: the demo account logged in against the demo
// world, the initial burst in, the home page opened; its bar, its requests and its main menu.
#include <gtest/gtest.h>

#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::UIDriver;

class HomePageEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        // The scene manager outlives a test: its last page is forgotten, as after a re-login.
        SceneManager::getInstance()->relogin(false);
        ASSERT_TRUE(testsupport::enterHomePage(driver, world.frameKey())) << driver.lastError();
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        // The pages' music stops before the audio session goes at exit.
        audio::SimpleAudioEngine::end();
    }

    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    std::vector<uint32_t> received() {
        std::vector<uint32_t> ids;
        for (const devserver::Frame& frame : world.server().game().received()) ids.push_back(frame.command);
        return ids;
    }
    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    // Presses the button and waits for its scene. The button is activated rather than touched: on
    // this road the start-up notice's native alert stays open over the GL view and takes the touches.
    bool pressAndAwaitScene(const char* member, const std::string& awaited) {
        engine::CCMenuItem* button = dynamic_cast<engine::CCMenuItem*>(driver.findByMember(member));
        if (!button) return false;
        button->activate();
        return driver.stepUntil([&] { return scene() == awaited; }, "the scene " + awaited);
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(HomePageEndToEndTest, BarShowsTheWorldsRoleAndThePageAsksForItsActivities) {
    const out_base::Role& role = world.world().state<brel::S2C_GetRole>().role();
    EXPECT_EQ(label("name"), role.name());
    EXPECT_EQ(label("lv"), std::to_string(role.level()));
    EXPECT_EQ(label("gold"), std::to_string(role.purchased_gold() + role.presented_gold()));
    EXPECT_EQ(label("money"), std::to_string(role.safe_money() + role.unsafe_money()));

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
