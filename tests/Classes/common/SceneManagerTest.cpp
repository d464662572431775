#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CCDirector.h"
#include "CCSceneManagerChecker.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SceneManager.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/PlainPages.h"
#include "testsupport/SceneTestSupport.h"

using namespace engine;

namespace {

// Counts the notifications of one id.
class Counter : public ObserverProtocol {
public:
    explicit Counter(int id) : m_id(id) { NotificationManager::getInstance()->addObserver(this); }
    ~Counter() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override { m_count += message->id == m_id; }
    int m_count = 0;

private:
    int m_id;
};

// A page that records how many were made.
int s_pagesMade = 0;
CCScene* countedScene() {
    ++s_pagesMade;
    return testsupport::plainPageScene("HomePage");
}

std::string historyText() {
    std::string text;
    CCArray* history = SceneManager::getInstance()->getSceneHistory();
    for (unsigned i = 0; i < history->count(); ++i)
        text += std::string(i ? "," : "") + static_cast<CCString*>(history->objectAtIndex(i))->getCString();
    return text;
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCPoolManager::sharedPoolManager()->push();
        m_director = testsupport::directorWithLaunchView();
        ASSERT_NE(m_director, nullptr);
        m_manager = SceneManager::getInstance();
        // The home page counts its pages; every other page but the mail page is registered.
        m_manager->registerScene("homepage", "HomePage", countedScene);
        testsupport::registerPlainPages("mailpage");
        m_levelUpPending = false;
        m_newMapStart = false;
        SceneManagerHooks hooks;
        hooks.createMainMenu = [] { return static_cast<CCNode*>(CCLayer::create()); };
        hooks.isLevelUpPending = [this] { return m_levelUpPending; };
        hooks.isCurrentTaskNewMapStart = [this] { return m_newMapStart; };
        hooks.resetGameData = [this] { ++m_resets; };
        m_manager->setHooks(hooks);
        m_manager->relogin(false);
        m_director->mainLoop();
        s_pagesMade = 0;
    }
    void TearDown() override {
        // The next test registers its own pages and rows.
        m_manager->forgetPages();
        if (m_director) {
            m_director->end();
            m_director->mainLoop();
        }
        CCPoolManager::sharedPoolManager()->pop();
    }

    void post(int id, CCObject* first = nullptr) {
        NotificationManager::getInstance()->postNotification(id, nullptr, first);
        m_director->mainLoop();
    }
    CCNode* mainLayer() { return m_director->getRunningScene()->getChildByTag(SceneManager::kMainLayerTag); }

    testsupport::TestApplication m_application;
    CCDirector* m_director = nullptr;
    SceneManager* m_manager = nullptr;
    bool m_levelUpPending = false;
    bool m_newMapStart = false;
    int m_resets = 0;
};

// The registry is what the registrations gave, each name once with its page class: a second factory
// for a name keeps the first, a registration without a factory is refused, and a switch to a name
// nobody registered changes nothing.
TEST_F(SceneManagerTest, ADuplicateNameKeepsTheFirstFactoryAndAnUnknownNameIsRefused) {
    EXPECT_FALSE(m_manager->isRegistered("mailpage"));
    EXPECT_TRUE(m_manager->isRegistered("homepage"));
    EXPECT_FALSE(m_manager->registerScene("faceless_page", "FacelessPage", nullptr));
    EXPECT_FALSE(m_manager->isRegistered("faceless_page"));
    EXPECT_TRUE(m_manager->registerScene("homepage", "OtherPage", [] { return CCScene::create(); }));
    const std::vector<SceneRegistryEntry>& registry = m_manager->getRegistry();
    EXPECT_EQ(registry.size(), 77u);  // the client's names but the mail page's
    ASSERT_FALSE(registry.empty());
    EXPECT_EQ(registry.front().name, "homepage");
    EXPECT_EQ(registry.front().pageClass, "HomePage");
    EXPECT_EQ(std::count_if(registry.begin(), registry.end(),
                            [](const SceneRegistryEntry& e) { return e.name == "homepage"; }),
              1);
    post(kOpenHomePage);
    EXPECT_EQ(s_pagesMade, 1);
    CCScene* home = m_director->getRunningScene();
    m_manager->switchScene("no_such_page", SceneManager::kReplace, false);
    m_director->mainLoop();
    EXPECT_EQ(m_manager->getCurrentSceneName(), "homepage");
    EXPECT_EQ(m_director->getRunningScene(), home);
    EXPECT_EQ(historyText(), "homepage");
}

// A row for an id that has one already is left out; a row registered after the others is heard.
TEST_F(SceneManagerTest, ADuplicateNavigationRowKeepsTheFirstAndALateRowIsHeard) {
    EXPECT_FALSE(m_manager->registerNavigation({{kOpenLineupPage, SceneManager::kPush, "homepage", true}}));
    const SceneNavigation* row = m_manager->findNavigation(kOpenLineupPage);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mode, SceneManager::kReplace);
    EXPECT_STREQ(row->scene, "lineuppage");
    EXPECT_FALSE(row->noMenu);
    EXPECT_EQ(m_manager->findNavigation(1110), nullptr);
    post(kOpenHomePage);
    post(1110);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "homepage");
    EXPECT_TRUE(m_manager->registerNavigation({{1110, SceneManager::kReplace, "lineuppage", true}}));
    post(1110);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "lineuppage");
    EXPECT_EQ(historyText(), "lineuppage");
    EXPECT_EQ(mainLayer()->getChildByTag(SceneManager::kMainMenuTag), nullptr);
}

// A page that has not registered (here the mail page) is not switched to: the home page stays.
TEST_F(SceneManagerTest, ASceneWithoutItsPageIsRefused) {
    post(kOpenHomePage);
    CCScene* home = m_director->getRunningScene();
    post(kOpenMailPage);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "homepage");
    EXPECT_EQ(m_director->getRunningScene(), home);
    EXPECT_EQ(historyText(), "homepage");
}

TEST_F(SceneManagerTest, SameSceneTwiceCreatesItOnceAndKeepsTheNewPayload) {
    post(kOpenHomePage);
    CCInteger* payload = CCInteger::create(4);
    post(kOpenHomePage, payload);
    EXPECT_EQ(s_pagesMade, 1);
    EXPECT_EQ(m_manager->getSceneParam1(), payload);
    EXPECT_EQ(historyText(), "homepage");
}

TEST_F(SceneManagerTest, PushAndPopRestoreNamesHistoryCheckerAndMenu) {
    post(kOpenHomePage);
    CCNode* home = mainLayer();
    post(kPushBattleScene);  // the battle over the home page
    EXPECT_EQ(m_manager->getCurrentSceneName(), "battlescene");
    EXPECT_EQ(m_manager->getLastSceneName(), "homepage");
    EXPECT_EQ(historyText(), "homepage,battlescene");
    EXPECT_EQ(CCSceneManagerChecker::getInstance()->getTopSceneName(), "battlescene");
    EXPECT_EQ(mainLayer()->getChildByTag(SceneManager::kMainMenuTag), nullptr);  // no menu on the battle
    post(kLeaveBattleScene);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "homepage");
    EXPECT_EQ(m_manager->getLastSceneName(), "battlescene");
    EXPECT_EQ(historyText(), "homepage");
    EXPECT_EQ(CCSceneManagerChecker::getInstance()->getTopSceneName(), "homepage");
    EXPECT_EQ(mainLayer(), home);
    EXPECT_NE(home->getChildByTag(SceneManager::kMainMenuTag), nullptr);
}

// The versus animation is pushed like the battle and gives its place to it: leaving the battle
// uncovers the page it was fought from, and no level-up comes between them.
TEST_F(SceneManagerTest, TheVersusSceneGivesItsPlaceToTheBattleOverThePageBelow) {
    Counter levelUps(kOpenLevelUpPage);
    post(kOpenHomePage);
    CCNode* home = mainLayer();
    m_levelUpPending = true;
    post(kPushBattleReadyScene);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "battlereadyscene");
    EXPECT_EQ(historyText(), "homepage,battlereadyscene");
    EXPECT_EQ(mainLayer()->getChildByTag(SceneManager::kMainMenuTag), nullptr);
    post(kOpenBattleScene);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "battlescene");
    EXPECT_EQ(historyText(), "homepage,battlescene");
    EXPECT_EQ(m_director->getSceneStackCount(), 2u);
    EXPECT_EQ(CCSceneManagerChecker::getInstance()->getTopSceneName(), "battlescene");
    EXPECT_EQ(levelUps.m_count, 0);
    m_levelUpPending = false;
    post(kLeaveBattleScene);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "homepage");
    EXPECT_EQ(historyText(), "homepage");
    EXPECT_EQ(mainLayer(), home);
}

TEST_F(SceneManagerTest, PopWithoutPushedSceneKeepsTheScene) {
    post(kOpenHomePage);
    post(kLeaveBattleScene);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "homepage");
    EXPECT_NE(m_director->getRunningScene(), nullptr);
}

TEST_F(SceneManagerTest, PendingLevelUpFollowsOrdinarySwitchesAndEveryPop) {
    Counter levelUps(kOpenLevelUpPage);
    m_levelUpPending = true;
    post(kOpenAwardScene);  // award scene: waits
    EXPECT_EQ(levelUps.m_count, 0);
    post(kOpenHomePage);
    EXPECT_EQ(levelUps.m_count, 1);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "leveluppage");
    m_levelUpPending = false;
    post(kPushBattleScene);
    m_levelUpPending = true;
    post(kLeaveBattleScene);  // a pop posts whatever it uncovers
    EXPECT_EQ(levelUps.m_count, 2);
}

TEST_F(SceneManagerTest, TaskPageOrNextMap) {
    m_newMapStart = true;
    post(kOpenTaskPage, CCInteger::create(1));
    EXPECT_EQ(m_manager->getCurrentSceneName(), "taskscene");
    post(kOpenTaskPage);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "battlenextmap");
    post(kOpenTaskPage);  // already on the next-map page
    EXPECT_EQ(m_manager->getCurrentSceneName(), "taskscene");
    post(kOpenSeptTaskPage);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "sept_task_page");
}

TEST_F(SceneManagerTest, ReloginRunsTheLoadingSceneAndLetsTheSameSceneIn) {
    post(kOpenHomePage);
    post(kOpenCardEquipPage);
    m_manager->relogin(true);
    m_director->mainLoop();
    EXPECT_EQ(m_resets, 1);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "");
    EXPECT_EQ(m_director->getSceneStackCount(), 1u);
    EXPECT_EQ(historyText(), "homepage");
    post(kOpenHomePage);
    EXPECT_EQ(s_pagesMade, 2);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "homepage");
}

TEST_F(SceneManagerTest, IdsOutsideTheTableAreIgnored) {
    post(kOpenHomePage);
    post(1110);
    EXPECT_EQ(m_manager->getCurrentSceneName(), "homepage");
    EXPECT_EQ(s_pagesMade, 1);
}

TEST_F(SceneManagerTest, AddChildGoesOnTheMainLayer) {
    post(kOpenHomePage);
    CCNode* dialog = CCNode::create();
    EXPECT_EQ(m_manager->addChild(dialog, 100, -1), dialog);
    EXPECT_EQ(dialog->getParent(), mainLayer());
    EXPECT_EQ(dialog->getZOrder(), 100);
}

}  // namespace
