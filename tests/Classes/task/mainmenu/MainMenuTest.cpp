// The main menu of the demo bundle on the scene manager's pages.
#include <gtest/gtest.h>

#include "NotificationIds.h"
#include "testsupport/PlainPages.h"
#include "CCDirector.h"
#include "MainMenu.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "TipsNum.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The notifications posted, with the value of an integer first object (-1 without one).
struct Recorder : ObserverProtocol {
    std::vector<int> ids;
    std::vector<int> firsts;
    void onNotification(NotificationMsg* message) override {
        ids.push_back(message->id);
        CCInteger* first = dynamic_cast<CCInteger*>(message->first);
        firsts.push_back(first ? first->getValue() : -1);
    }
};

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCPoolManager::sharedPoolManager()->push();
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        SceneManagerHooks hooks;
        hooks.createMainMenu = []() -> CCNode* { return MainMenu::create(); };
        SceneManager::getInstance()->setHooks(hooks);
        // Each test starts on the first scene, with no page switched to yet.
        SceneManager::getInstance()->forgetNavigation();
        testsupport::registerPlainPages();
        SceneManager::getInstance()->runFirstScene();
        director->mainLoop();
        NotificationManager::getInstance()->addObserver(&recorder);
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&recorder);
        SceneManager::getInstance()->setHooks(SceneManagerHooks());
        // The pages' music stops before the audio session goes at exit.
        audio::SimpleAudioEngine::end();
        director->end();
        director->mainLoop();
        CCPoolManager::sharedPoolManager()->pop();
    }

    void post(int id) {
        NotificationManager::getInstance()->postNotification(id);
        director->mainLoop();
    }
    MainMenu* menu() {
        CCNode* layer = director->getRunningScene()->getChildByTag(SceneManager::kMainLayerTag);
        return layer ? dynamic_cast<MainMenu*>(layer->getChildByTag(SceneManager::kMainMenuTag)) : nullptr;
    }
    // The tag of the button that holds the highlight; 0 when none does.
    int highlighted() {
        MainMenu* bar = menu();
        if (!bar || !bar->getHighlight() || !bar->getHighlight()->getParent()) return 0;
        return bar->getHighlight()->getParent()->getTag();
    }
    void press(const char* selector) {
        SEL_MenuHandler handler = menu()->onResolveCCBCCMenuItemSelector(menu(), selector);
        ASSERT_NE(handler, nullptr) << selector;
        recorder.ids.clear();
        recorder.firsts.clear();
        (menu()->*handler)(nullptr);
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    Recorder recorder;
};

TEST_F(MainMenuTest, EveryPageGetsAMenuThatHighlightsItsButton) {
    const struct {
        int navigation;
        const char* scene;
        int tag;
    } cases[] = {{1105, "homepage", 1},    {1106, "lineuppage", 2}, {1111, "packagepage", 3},
                 {1103, "plunderpage", 5}, {1109, "salespage", 6},  {1238, "mailpage", 0}};
    for (const auto& c : cases) {
        post(c.navigation);
        ASSERT_EQ(SceneManager::getInstance()->getCurrentSceneName(), c.scene);
        ASSERT_NE(menu(), nullptr) << c.scene;
        EXPECT_EQ(highlighted(), c.tag) << c.scene;
        EXPECT_EQ(menu()->getMenu()->getChildrenCount(), 6u);
    }
    EXPECT_EQ(MainMenu::highlightTagForScene("taskscene"), 4);
    EXPECT_EQ(MainMenu::highlightTagForScene("activitypage"), 0);
}

TEST_F(MainMenuTest, AdventureButtonCarriesOneFlickeringLight) {
    post(kOpenHomePage);
    CCNode* adventure = menu()->getMenu()->getChildByTag(4);
    ASSERT_NE(adventure, nullptr);
    CCSprite* light = dynamic_cast<CCSprite*>(adventure->getChildByTag(MainMenu::kLightTag));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getOpacity(), 0);
    EXPECT_FLOAT_EQ(light->getScale(), 1.2f);
    EXPECT_EQ(light->getZOrder(), -1);
}

TEST_F(MainMenuTest, FreeDrawBadgeFollowsTheCount) {
    post(kOpenHomePage);
    TipsNum* badge = menu()->getTipNum();
    menu()->setFreeDrawBadge(0);
    EXPECT_FALSE(badge->isVisible());
    menu()->setFreeDrawBadge(2);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_STREQ(badge->getNumLabel()->getString(), "2");
    EXPECT_NE(badge->getActionByTag(TipsNum::kHopActionTag), nullptr);

    NotificationManager::getInstance()->postNotification(kFreePicksChanged, nullptr, CCInteger::create(3));
    EXPECT_STREQ(badge->getNumLabel()->getString(), "3");
    NotificationManager::getInstance()->postNotification(kFreePicksChanged);
    EXPECT_STREQ(badge->getNumLabel()->getString(), "3") << "no count, no change";
}

TEST_F(MainMenuTest, ButtonsPostTheirNavigationAndOnlyTheBagSkipsTheGuide) {
    post(kOpenHomePage);
    const struct {
        const char* selector;
        std::vector<int> ids;
    } cases[] = {{"onClickHomePage", {1309, 1105}}, {"onClickLineup", {1309, 1106}}, {"onClickPackage", {1111}},
                 {"onClickJianghu", {1309, 1101}},  {"onClickBattle", {1309, 1103}}, {"onClickShop", {1309, 1109}}};
    for (const auto& c : cases) {
        press(c.selector);
        std::vector<int> posted(recorder.ids.begin(),
                                recorder.ids.begin() + std::min(recorder.ids.size(), c.ids.size()));
        EXPECT_EQ(posted, c.ids) << c.selector;
        if (std::string(c.selector) == "onClickJianghu") {
            EXPECT_EQ(recorder.firsts[1], 0) << "the task page of the current map";
        }
        post(kOpenHomePage);
    }
    EXPECT_EQ(menu()->onResolveCCBCCMenuItemSelector(menu(), "onClickMail"), nullptr);
    EXPECT_EQ(menu()->onResolveCCBCCMenuItemSelector(nullptr, "onClickShop"), nullptr);
}

TEST_F(MainMenuTest, PressingOverAPushedSceneFirstPopsToTheRoot) {
    post(kOpenHomePage);
    MainMenu* home = menu();
    home->retain();
    post(kPushBattleScene);  // the battle is pushed over the home page
    ASSERT_EQ(director->getSceneStackCount(), 2u);
    SEL_MenuHandler lineup = home->onResolveCCBCCMenuItemSelector(home, "onClickLineup");
    (home->*lineup)(nullptr);
    director->mainLoop();
    home->release();
    EXPECT_EQ(director->getSceneStackCount(), 1u);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentSceneName(), "lineuppage");
    EXPECT_EQ(highlighted(), 2);
}

TEST_F(MainMenuTest, MenuTouchCanBeSwitchedOff) {
    post(kOpenHomePage);
    menu()->setMenuEnabled(false);
    EXPECT_FALSE(menu()->getMenu()->isTouchEnabled());
    menu()->setMenuEnabled(true);
    EXPECT_TRUE(menu()->getMenu()->isTouchEnabled());
}

}  // namespace
