// The home page reached as a player reaches it: the demo account logged in against the demo
// world, the initial burst in, the home page opened; its bar, its requests and its main menu.
#include <gtest/gtest.h>

#include "SceneManager.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCLabelAtlasExt.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/UIDriver.h"

#include <algorithm>
#include <cstdlib>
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

// The VIP level's digit reads on the VIP plate: every pixel the digit changes lies on the plate's
// box, not across its edge, and the layout check finds it clear against what lies behind it. The
// veteran's level is 5.
class VipLevelEndToEndTest : public HomePageEndToEndTest {
protected:
    VipLevelEndToEndTest() { veteran = true; }
    // The node's box on the screen, in frame pixels from the top-left corner.
    static engine::CCRect pixelBox(engine::CCNode* node, const PresentedFrame& frame) {
        const engine::CCPoint low = node->convertToWorldSpace(engine::CCPoint(0, 0));
        const engine::CCPoint high =
            node->convertToWorldSpace(engine::CCPoint(node->getContentSize().width, node->getContentSize().height));
        const float sx = frame.width / 640.0f, sy = frame.height / 960.0f;
        return engine::CCRect(low.x * sx, (960 - high.y) * sy, (high.x - low.x) * sx, (high.y - low.y) * sy);
    }
    static bool differs(uint32_t a, uint32_t b) {
        for (int shift = 8; shift <= 24; shift += 8)
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 24) return true;
        return false;
    }
};

TEST_F(VipLevelEndToEndTest, TheLevelDigitStandsOnItsPlateAndReads) {
    engine::CCNode* button = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (button = driver.findByMember("m_pVIPBtn")) != nullptr; }, "the VIP"));
    engine::CCNode* digit = nullptr;
    engine::CCNode* plate = nullptr;
    engine::CCArray* children = button->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (dynamic_cast<CCLabelAtlasExt*>(child)) digit = child;
        // The plate is the sprite laid after the button's own image.
        else if (dynamic_cast<engine::CCSprite*>(child) && child->getContentSize().height < 30)
            plate = child;
    }
    ASSERT_NE(digit, nullptr) << "the veteran has a VIP level";
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(UIDriver::labelText(digit), "5");

    digit->setVisible(false);
    const PresentedFrame* frame = driver.redrawnFrame();
    ASSERT_NE(frame, nullptr);
    const PresentedFrame without = *frame;
    digit->setVisible(true);
    frame = driver.redrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::CCRect digitBox = pixelBox(digit, *frame), plateBox = pixelBox(plate, *frame);
    int ink = 0, offThePlate = 0;
    for (int y = int(digitBox.getMinY()); y < int(digitBox.getMaxY()); ++y)
        for (int x = int(digitBox.getMinX()); x < int(digitBox.getMaxX()); ++x) {
            if (!differs(frame->pixel(x, y), without.pixel(x, y))) continue;
            ++ink;
            if (!plateBox.containsPoint(engine::CCPoint(x + 0.5f, y + 0.5f))) ++offThePlate;
        }
    EXPECT_GT(ink, 20) << "the digit shows";
    EXPECT_EQ(offThePlate, 0) << "pixels of the digit beside the plate, of " << ink;

    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("homepage"))
        EXPECT_EQ(finding.nodes.find("m_pVIPBtn"), std::string::npos) << finding.line();
}

}  // namespace
