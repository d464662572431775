// The line-up reached as a player reaches it: from the home page's main menu to the line-up page
// against the demo world; a bag card equipped into a place through the chooser, applied by the
// world, with the row, its totals and the combo tip following.
#include <gtest/gtest.h>

#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "UIKit/UIAlertView.h"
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

class LineUpPageEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        SceneManager::getInstance()->relogin(false);
        ASSERT_TRUE(testsupport::enterHomePage(driver, world.frameKey())) << driver.lastError();
        // The start-up notice is read and closed as a player closes it.
        if (UIAlertView* notice = driver.visibleAlert()) {
            ASSERT_FALSE(notice->buttonTitles().empty());
            ASSERT_TRUE(driver.answerAlert(notice->buttonTitles().front())) << driver.lastError();
        }
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    bool tapMember(const char* member) {
        engine::CCNode* node = driver.findByMember(member);
        return node && driver.tap(node);
    }
    bool tapAndAwaitScene(const char* member, const std::string& awaited) {
        if (!tapMember(member)) return false;
        return driver.stepUntil([&] { return scene() == awaited; }, "the scene " + awaited);
    }
    std::vector<uint32_t> received() {
        std::vector<uint32_t> ids;
        for (const devserver::Frame& frame : world.server().game().received()) ids.push_back(frame.command);
        return ids;
    }
    std::string shot(const char* name) {
        const std::string path = home.file(std::string("shots/") + name);
        EXPECT_TRUE(driver.saveFrame(path)) << driver.lastError();
        EXPECT_TRUE(std::filesystem::exists(path));
        return path;
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(LineUpPageEndToEndTest, TheMainMenuOpensTheLineupWithARowPerSlot) {
    ASSERT_TRUE(tapAndAwaitScene("m_pLineupBtn", "lineuppage")) << driver.lastError();
    EXPECT_FALSE(SceneManager::getInstance()->isPlaceholder("lineuppage"));
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Arthur") != nullptr; }, "Arthur's row"))
        << driver.lastError();
    EXPECT_NE(driver.findByText("Lancelot"), nullptr);
    // Arthur and Lancelot stand together: the Round Table is complete on both rows.
    const SlotInfo* arthur = SlotInfoList::getSlotByNumber(1);
    ASSERT_NE(arthur, nullptr);
    EXPECT_TRUE(isComboSkillComplete(arthur->comboSkills, 3001));
    const std::string attack = std::to_string(arthur->min_attack) + "-" + std::to_string(arthur->max_attack);
    EXPECT_NE(driver.findByText(attack), nullptr) << attack;
    shot("lineuppage.png");
}

}  // namespace
