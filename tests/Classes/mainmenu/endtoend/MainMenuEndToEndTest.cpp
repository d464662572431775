// The bottom menu as a player uses it: logged in on the account page, from the home page each of
// its six buttons clicked on the window leads to its page, whose own menu holds the highlight on
// that button.
#include <gtest/gtest.h>

#include "LoadingPage.h"
#include "MainMenu.h"
#include "SceneManager.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"

#include <string>

namespace {

using engine::CCNode;

class MainMenuEndToEndTest : public testsupport::HomePageTest {
protected:
    // The menu of the running page, once it is on the screen.
    MainMenu* shownMenu() {
        engine::CCScene* running = driver.runningScene();
        CCNode* layer = running ? running->getChildByTag(SceneManager::kMainLayerTag) : nullptr;
        auto* menu = layer ? dynamic_cast<MainMenu*>(layer->getChildByTag(SceneManager::kMainMenuTag)) : nullptr;
        return menu && menu->getMenu() && testsupport::UIDriver::isShown(menu->getMenu()) ? menu : nullptr;
    }
    // The tag of the button that holds the highlight; 0 when none does.
    int highlighted() {
        MainMenu* menu = shownMenu();
        if (!menu || !menu->getHighlight() || !menu->getHighlight()->getParent()) return 0;
        return menu->getHighlight()->getParent()->getTag();
    }
    bool idle() {
        return driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page to close");
    }
};

TEST_F(MainMenuEndToEndTest, EachButtonLeadsToItsPageWhichHighlightsIt) {
    const struct {
        int tag;
        const char* scene;
    } cases[] = {{2, "lineuppage"},  {3, "packagepage"}, {4, "taskscene"},
                 {5, "plunderpage"}, {6, "salespage"},   {1, "homepage"}};
    ASSERT_NE(shownMenu(), nullptr) << "the home page's menu";
    EXPECT_EQ(highlighted(), 1);
    for (const auto& c : cases) {
        ASSERT_TRUE(idle()) << driver.lastError();
        CCNode* button = shownMenu() ? shownMenu()->getMenu()->getChildByTag(c.tag) : nullptr;
        ASSERT_NE(button, nullptr) << c.scene;
        ASSERT_TRUE(driver.tapOnWindow(button)) << c.scene << ": " << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == c.scene && shownMenu() != nullptr; }, c.scene))
            << driver.lastError();
        EXPECT_EQ(highlighted(), c.tag) << c.scene;
        EXPECT_EQ(shownMenu()->getMenu()->getChildrenCount(), 6u) << c.scene;
    }
}

// On the bag page the bag button is the one framed as chosen: the adventure button's light, even
// at its brightest, shows none of the selection's gold.
TEST_F(MainMenuEndToEndTest, TheBagPageFramesTheBagButtonAndNotTheAdventuresLight) {
    const uint32_t kSelectionGold = 0xffd23c;
    ASSERT_TRUE(idle()) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(shownMenu()->getMenu()->getChildByTag(3))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "packagepage" && shownMenu() != nullptr; }, "the bag"))
        << driver.lastError();
    MainMenu* menu = shownMenu();
    CCNode* adventure = driver.findByMember("m_pJianghuBtn");
    ASSERT_NE(adventure, nullptr);
    auto* light = dynamic_cast<engine::CCSprite*>(adventure->getChildByTag(MainMenu::kLightTag));
    ASSERT_NE(light, nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return light->getOpacity() > 240; }, "the light at its brightest", 900))
        << driver.lastError();
    EXPECT_GT(driver.presentedPixelsOver(menu->getHighlight(), kSelectionGold, 24), 500) << "the bag's frame";
    EXPECT_EQ(driver.presentedPixelsOver(light, kSelectionGold, 24), 0) << "the adventure's light";
}

}  // namespace
