// How long the walk waits for a page to stand still: what moves by itself on the bottom menu is
// learnt once for every page, what a page slides in is waited for, and a caller's own watch holds
// the wait back.
#include "testsupport/DirectorTest.h"
#include "testsupport/SceneCrawlerView.h"
#include "testsupport/SettledPage.h"

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBSequence.h"
#include "Foundation/NSClock.h"
#include "Foundation/NSRunLoop.h"
#include "SceneManager.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "sprite_nodes/CCSprite.h"

#include <functional>
#include <set>
#include <string>

namespace {

using namespace engine;
using testsupport::SettledPage;

const float kFrame = 1.0f / 60;

class SettledPageTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DirectorTest::SetUp());
        NSRunLoop::mainRunLoop().setClock(&clock);
    }
    void TearDown() override {
        NSRunLoop::mainRunLoop().setClock(nullptr);
        DirectorTest::TearDown();
    }

    // One frame of the director, a 60th of a second on the clock later.
    void frame() {
        clock.advance(kFrame);
        director->mainLoop();
        ++frames;
    }
    bool stepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            frame();
        }
        return condition();
    }
    testsupport::PageFrames pageFrames() {
        return {[this] { return director->getRunningScene(); },
                [this](const std::function<bool()>& condition, const std::string&, int maxFrames) {
                    return stepUntil(condition, maxFrames);
                }};
    }

    // A scene as the scene manager builds it: the page's layer, and over it the bottom menu with a
    // badge that bobs for ever; `dialogs` layers between them put the menu at another place among
    // the main layer's children, as a dialog added to the page does.
    CCSprite* showScene(int dialogs) {
        CCScene* scene = CCScene::create();
        CCLayer* mainLayer = CCLayer::create();
        scene->addChild(mainLayer, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
        CCLayer* page = CCLayer::create();
        CCNode* menu = CCNode::create();
        mainLayer->addChild(menu, SceneManager::kMainMenuZOrder, SceneManager::kMainMenuTag);
        mainLayer->addChild(page);
        for (int i = 0; i < dialogs; ++i) mainLayer->addChild(CCLayer::create(), SceneManager::kMainMenuZOrder - 1);
        CCSprite* badge = CCSprite::create();
        badge->setPosition(CCPoint(600, 40));
        menu->addChild(badge);
        badge->runAction(CCRepeatForever::create(CCSequence::create(CCMoveBy::create(0.25f, CCPoint(0, 8)),
                                                                    CCMoveBy::create(0.25f, CCPoint(0, -8)), nullptr)));
        director->getRunningScene() ? director->replaceScene(scene) : director->runWithScene(scene);
        frame();
        m_page = page;
        return badge;
    }
    CCSprite* slideIn(float seconds) {
        CCSprite* row = CCSprite::create();
        row->setPosition(CCPoint(-300, 500));
        m_page->addChild(row);
        row->runAction(CCMoveTo::create(seconds, CCPoint(320, 500)));
        return row;
    }

    NSManualClock clock{10.0};
    int frames = 0;

private:
    CCLayer* m_page = nullptr;
};

TEST_F(SettledPageTest, TheMenusBadgeIsLearntOnOnePageAndARowSlidingInIsStillWaitedForOnTheNext) {
    SettledPage settled(pageFrames());
    CCSprite* badge = showScene(0);
    frames = 0;
    ASSERT_TRUE(settled.await("first"));
    // The badge never stands: the page is given its most frames, and the badge moves by itself.
    EXPECT_GE(frames, SettledPage::kMostFrames - 1);
    EXPECT_EQ(settled.movingOnItsOwn("first").count(testsupport::SceneCrawlerView::pathOf(badge)), 1u);

    // Another page, whose menu sits at another place among the main layer's children: its badge is
    // known, the row it slides in for a second is waited for until it rests.
    badge = showScene(1);
    CCSprite* row = slideIn(1.0f);
    frames = 0;
    ASSERT_TRUE(settled.await("second"));
    EXPECT_FLOAT_EQ(row->getPositionX(), 320);
    EXPECT_GE(frames, 60);
    EXPECT_LT(frames, 60 + 3 * SettledPage::kStillFrames);
    const std::set<std::string> moving = settled.movingOnItsOwn("second");
    EXPECT_EQ(moving.count(testsupport::SceneCrawlerView::pathOf(badge)), 1u);
    EXPECT_EQ(moving.count(testsupport::SceneCrawlerView::pathOf(row)), 0u);
}

TEST_F(SettledPageTest, ARowThatKeepsSlidingOnAPageIsLearntForThatPageAlone) {
    SettledPage settled(pageFrames());
    showScene(0);
    CCSprite* row = slideIn(100.0f);
    ASSERT_TRUE(settled.await("slow"));
    const std::string path = testsupport::SceneCrawlerView::pathOf(row);
    EXPECT_EQ(settled.movingOnItsOwn("slow").count(path), 1u);
    EXPECT_EQ(settled.movingOnItsOwn("other").count(path), 0u);
    // Known on its page, it is waited for no more there.
    frames = 0;
    ASSERT_TRUE(settled.await("slow"));
    EXPECT_LT(frames, 3 * SettledPage::kStillFrames);
}

TEST_F(SettledPageTest, WhatMovesByItselfOnAPageIsKnownForADialogShownOverIt) {
    SettledPage settled(pageFrames());
    showScene(0);
    CCSprite* row = slideIn(100.0f);
    ASSERT_TRUE(settled.await("slow"));
    const std::string path = testsupport::SceneCrawlerView::pathOf(row);
    settled.shownOver("slow dialog", "slow");
    EXPECT_EQ(settled.movingOnItsOwn("slow dialog").count(path), 1u);
    frames = 0;
    ASSERT_TRUE(settled.await("slow dialog"));
    EXPECT_LT(frames, 3 * SettledPage::kStillFrames);
    // A page shown over another page knows nothing of it.
    settled.shownOver("other dialog", "other");
    EXPECT_EQ(settled.movingOnItsOwn("other dialog").count(path), 0u);
}

TEST_F(SettledPageTest, ThePageStandsStillOnlyOnceTheCallersWatchHasHeldAsLong) {
    SettledPage settled(pageFrames());
    showScene(0);
    ASSERT_TRUE(settled.await("page"));
    // Now the badge is known: the page stands at once, but for the caller's watch.
    const int unsteadyFrames = 30;
    int asked = 0;
    frames = 0;
    ASSERT_TRUE(settled.await("page", SettledPage::kMostFrames, [&] { return ++asked > unsteadyFrames; }));
    EXPECT_GE(frames, unsteadyFrames + SettledPage::kStillFrames - 1);
    EXPECT_LT(frames, unsteadyFrames + 3 * SettledPage::kStillFrames);
    // A watch that never holds does not make what moves meanwhile move by itself.
    CCSprite* row = slideIn(100.0f);
    settled.await("page", SettledPage::kMostFrames, [] { return false; });
    EXPECT_EQ(settled.movingOnItsOwn("page").count(testsupport::SceneCrawlerView::pathOf(row)), 0u);
}

// A page's layout plays its opening for half a second: the crawler waits for its end before it
// touches the page to go on, as a page may take no touch while it plays.
TEST_F(SettledPageTest, ALayoutIsPlayingATimelineUntilItsEnd) {
    showScene(0);
    CCScene* scene = director->getRunningScene();
    CCNode* layout = CCNode::create();
    scene->addChild(layout);
    auto* timelines = new extension::CCBAnimationManager();
    timelines->setRootNode(layout);
    auto* opening = new extension::CCBSequence();
    opening->setName("opening");
    opening->setSequenceId(0);
    opening->setDuration(0.5f);
    opening->setChainedSequenceId(-1);
    timelines->getSequences()->addObject(opening);
    opening->release();
    layout->setUserObject(timelines);
    timelines->release();
    EXPECT_FALSE(testsupport::SceneCrawlerView::isPlayingATimeline(nullptr));
    EXPECT_FALSE(testsupport::SceneCrawlerView::isPlayingATimeline(scene));

    timelines->runAnimationsForSequenceNamed("opening");
    EXPECT_TRUE(testsupport::SceneCrawlerView::isPlayingATimeline(scene));
    for (int i = 0; i < 25; ++i) frame();
    EXPECT_TRUE(testsupport::SceneCrawlerView::isPlayingATimeline(scene));
    EXPECT_TRUE(stepUntil([&] { return !testsupport::SceneCrawlerView::isPlayingATimeline(scene); }, 60));
}

}  // namespace
