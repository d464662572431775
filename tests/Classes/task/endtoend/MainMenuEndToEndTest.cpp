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

}  // namespace
