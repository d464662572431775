#include "GuideLayer.h"
#include "GuideTestSupport.h"
#include "NotificationIds.h"

#include "AssistantGuideLayer.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"

using namespace engine;

namespace {

class GuideManagerTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        startAt(61);  // nothing due from an earlier test
    }
    static GuideManager* guide() { return GuideManager::getInstance(); }
    void startAt(int guideId) {
        guide()->setInitialized(false);
        guide()->initWithGuideId(guideId);
    }
    GuideLayer* shownLayer() const {
        GuideLayer* layer = guide()->getGuideLayer();
        return layer && layer->getParent() == scene() ? layer : nullptr;
    }
    AssistantGuideLayer* shownAssistant() const {
        return dynamic_cast<AssistantGuideLayer*>(scene()->getChildByTag(AssistantGuideLayer::kLayerTag));
    }
};

TEST_F(GuideManagerTest, StoredIdGivesTheDueStep) {
    const struct {
        int storedId;
        int step;
        bool finished;
        int currentId;
    } cases[] = {
        {3, 1, false, 8},     // raised to 8, whose row is the first step
        {9, 3, false, 10},    // the step after the stored one
        {19, 8, false, 22},   // a skip row resumes after its skip step
        {61, 100, true, -1},  // the main guide is over
        {75, 100, true, -1},
    };
    for (const auto& c : cases) {
        startAt(c.storedId);
        EXPECT_EQ(guide()->getStep(), c.step) << c.storedId;
        EXPECT_EQ(guide()->isFinished(), c.finished) << c.storedId;
        EXPECT_EQ(guide()->getCurrentGuideId(), c.currentId) << c.storedId;
    }
}

TEST_F(GuideManagerTest, InitialisesOncePerLogin) {
    startAt(9);
    guide()->initWithGuideId(61);
    EXPECT_EQ(guide()->getStep(), 3) << "a second role message of the same login changes nothing";
    guide()->setInitialized(false);
    guide()->initWithGuideId(61);
    EXPECT_TRUE(guide()->isFinished());
}

TEST_F(GuideManagerTest, StepShowsOnItsSceneAndNavigatesThereWhenAsked) {
    goTo(1105);
    startAt(3);
    guide()->showGuide();
    ASSERT_NE(shownLayer(), nullptr);
    EXPECT_EQ(shownLayer()->getStep(), 1);
    EXPECT_EQ(shownLayer()->getZOrder(), GuideLayer::kZOrder);

    // Step 3 belongs to the task page and opens it.
    startAt(9);
    PostedIds posted;
    guide()->showGuide();
    EXPECT_EQ(shownLayer(), nullptr);
    EXPECT_TRUE(posted.has(kOpenTaskPage));
    director->mainLoop();
    director->mainLoop();
    EXPECT_EQ(SceneManager::getInstance()->getCurrentSceneName(), "taskscene");
    ASSERT_NE(shownLayer(), nullptr) << "the task page shows its step as it enters";
    EXPECT_EQ(shownLayer()->getStep(), 3);
}

TEST_F(GuideManagerTest, LevelBelowTheRowShowsNothing) {
    goTo(1105);
    startAt(21);  // step 8 opens at level 30
    guide()->showGuide();
    EXPECT_EQ(shownLayer(), nullptr);
    DataManager::getInstance()->getRoleInfo().level = 30;
    guide()->showGuide();
    EXPECT_NE(shownLayer(), nullptr);
}

TEST_F(GuideManagerTest, ConfirmationShowsTheNextStepExceptAfterTheWaitingIds) {
    goTo(1105);
    startAt(3);
    guide()->showGuide();
    post(kGuideStepConfirmed);
    EXPECT_EQ(guide()->getStep(), 2);
    ASSERT_NE(shownLayer(), nullptr);
    EXPECT_EQ(shownLayer()->getStep(), 2);

    startAt(10);  // step 4, id 18: the next step waits for the next scene
    guide()->showGuide();
    post(kGuideStepConfirmed);
    EXPECT_EQ(guide()->getStep(), 5);
    EXPECT_EQ(shownLayer(), nullptr);
}

TEST_F(GuideManagerTest, ActivityPageShowsItsStepFromLevelSeven) {
    for (int level : {6, 7}) {
        startAt(18);           // step 5
        post(kGuideProgress);  // step 6, the activity page's
        ASSERT_EQ(guide()->getStep(), 6);
        DataManager::getInstance()->getRoleInfo().level = level;
        goTo(1119);
        EXPECT_EQ(shownLayer() != nullptr, level >= 7) << "level " << level;
        guide()->removeGuideLayer();
    }
}

TEST_F(GuideManagerTest, GuidedPressAdvancesAndShows) {
    goTo(1105);
    startAt(3);
    guide()->showGuide();
    GuideLayer* first = shownLayer();
    post(kGuideProgress);
    EXPECT_EQ(guide()->getStep(), 2);
    ASSERT_NE(shownLayer(), nullptr);
    EXPECT_NE(shownLayer(), first);
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(GuideManagerTest, PressAfterTheMainGuideWithoutGroupOnlyRemovesTheLayer) {
    goTo(1105);
    startAt(61);
    guide()->setWeakGuideGroups("0,0");
    // A layer still up from a weak step.
    post(kStartWeakGuide, CCInteger::create(3));
    ASSERT_NE(shownLayer(), nullptr);
    const int step = guide()->getStep();
    post(kGuideProgress);
    EXPECT_EQ(guide()->getStep(), step);
    EXPECT_EQ(shownLayer(), nullptr);
    post(kGuideProgress, CCInteger::create(5));
    EXPECT_EQ(guide()->getStep(), step) << "a group that does not run moves nothing";
}

TEST_F(GuideManagerTest, WeakGroupRunsToItsLastStep) {
    goTo(1105);
    startAt(61);
    guide()->setWeakGuideGroups("");
    post(kStartWeakGuide, CCInteger::create(3));
    EXPECT_EQ(guide()->getWeakGroup(), 3);
    EXPECT_EQ(guide()->getStep(), 40);
    ASSERT_NE(shownLayer(), nullptr);
    post(kGuideProgress, CCInteger::create(3));
    EXPECT_EQ(guide()->getStep(), 41);
    post(kGuideProgress, CCInteger::create(3));
    EXPECT_EQ(guide()->getWeakGroup(), GuideManager::kNoWeakGroup) << "the last step ends the group";
    EXPECT_EQ(guide()->getStep(), GuideManager::kNoStep);
    EXPECT_TRUE(guide()->isFinished());
}

TEST_F(GuideManagerTest, WeakGroupsListedAsDoneAreSkipped) {
    goTo(1105);
    startAt(61);
    guide()->setWeakGuideGroups("12,3|13,3");
    EXPECT_TRUE(guide()->isWeakGroupDone(3));
    guide()->setWeakGuideGroups("");
    EXPECT_TRUE(guide()->isWeakGroupDone(3)) << "an empty text keeps the previous one";
    post(kStartWeakGuide, CCInteger::create(3));
    EXPECT_EQ(guide()->getWeakGroup(), GuideManager::kNoWeakGroup);
    EXPECT_EQ(guide()->getStep(), GuideManager::kNoStep);
    EXPECT_EQ(shownLayer(), nullptr);

    guide()->setWeakGuideGroups("12,3");
    EXPECT_FALSE(guide()->isWeakGroupDone(3)) << "row 13 is still open";
    EXPECT_TRUE(guide()->isWeakGroupDone(99)) << "a group without submitted rows counts as done";
}

TEST_F(GuideManagerTest, GroupSixteenStartsHiddenAndOutlivesItsLastStep) {
    goTo(1105);
    startAt(61);
    guide()->setWeakGuideGroups("0,0");
    post(kStartWeakGuide, CCInteger::create(16));
    EXPECT_EQ(guide()->getStep(), 50);
    EXPECT_EQ(shownLayer(), nullptr);
    post(kGuideProgress, CCInteger::create(16));
    EXPECT_EQ(guide()->getStep(), 51);
    EXPECT_EQ(guide()->getWeakGroup(), 16);
}

TEST_F(GuideManagerTest, ReshowShowsTheDueStepUntilTheGuideIsOver) {
    goTo(1105);
    startAt(3);
    post(kReshowGuide);
    EXPECT_NE(shownLayer(), nullptr);
    guide()->removeGuideLayer();
    startAt(61);
    guide()->setWeakGuideGroups("0,0");
    post(kStartWeakGuide, CCInteger::create(3));  // step 40, id 12
    guide()->removeGuideLayer();
    post(kReshowGuide);
    EXPECT_EQ(shownLayer(), nullptr);
}

TEST_F(GuideManagerTest, PassingTheLastStepFinishesTheGuide) {
    goTo(1105);
    startAt(60);  // step 61, id 61
    EXPECT_FALSE(guide()->isFinished());
    post(kGuideProgress);
    EXPECT_EQ(guide()->getStep(), GuideManager::kNoStep);
    EXPECT_TRUE(guide()->isFinished());
}

TEST_F(GuideManagerTest, DelayedScenesShowBehindTheMaskAfterAMoment) {
    startAt(3);
    // Step 1 is due on the home page; the shop page holds it back behind the mask, then shows nothing.
    goTo(1109);
    EXPECT_EQ(TransparentMaskLayer::getInstance()->getParent(), scene());
    step(0.2f);
    EXPECT_EQ(TransparentMaskLayer::getInstance()->getParent(), nullptr);
    EXPECT_EQ(shownLayer(), nullptr);
}

TEST_F(GuideManagerTest, AssistantStepsShowTheAssistantLayer) {
    goTo(1105);
    startAt(18);           // step 5
    post(kGuideProgress);  // step 6 belongs to the activity page
    post(kGuideProgress);  // step 7 is told by the assistant
    ASSERT_EQ(guide()->getStep(), 7);
    ASSERT_NE(shownAssistant(), nullptr);
    EXPECT_EQ(shownAssistant()->getStep(), 7);
    EXPECT_EQ(shownLayer(), nullptr);
}

TEST_F(GuideManagerTest, TaskStepsAreTheTaskIds) {
    goTo(1105);
    startAt(61);
    guide()->setWeakGuideGroups("0,0");
    post(kStartWeakGuide, CCInteger::create(3));  // step 40, id 12
    EXPECT_FALSE(guide()->isTaskGuideStep());
    post(kGuideProgress, CCInteger::create(3));  // step 41, id 13
    EXPECT_TRUE(guide()->isTaskGuideStep());
}

TEST_F(GuideManagerTest, OpenPageByNamePostsTheNavigationOfTheTenScenes) {
    const struct {
        const char* scene;
        int id;
    } cases[] = {{"homepage", 1105},      {"taskscene", 1101},      {"salespage", 1109},   {"lineuppage", 1106},
                 {"cardequippage", 1126}, {"strengthenpage", 1107}, {"plunderpage", 1103}, {"lootpage", 1104},
                 {"beauty_page", 1359},   {"activitypage", 1119}};
    for (const auto& c : cases) {
        PostedIds posted;
        openPageByName(c.scene);
        EXPECT_EQ(posted.ids, std::vector<int>{c.id}) << c.scene;
    }
    PostedIds posted;
    openPageByName("rankpage");
    EXPECT_TRUE(posted.ids.empty());
}

}  // namespace
