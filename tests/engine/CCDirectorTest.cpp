#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "actions/CCDelayTime.h"
#include "Foundation/NSClock.h"
#include "Foundation/NSRunLoop.h"
#include "testsupport/NodeRecorder.h"
#include "cocoa/CCAutoreleasePool.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/CCApplication.h"

using namespace engine;
using enginetest::RecordingNode;

namespace {

class TestApplication : public CCApplication {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// A scene that logs its lifecycle through a recording child.
CCScene* recordingScene(const std::string& name, std::vector<std::string>* log) {
    CCScene* scene = CCScene::create();
    scene->addChild(RecordingNode::create(name, log));
    return scene;
}

class Ticker : public CCObject {
public:
    explicit Ticker(std::vector<std::string>* log) : log(log) {}
    void tick(float) { log->push_back("tick"); }
    std::vector<std::string>* log;
};

class CCDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSRunLoop::mainRunLoop().setClock(&clock);
        director = CCDirector::sharedDirector();
        director->setAnimationInterval(1.0 / 30);
    }
    void TearDown() override {
        // Every test starts from a fresh director.
        CCDirector::sharedDirector()->end();
        CCDirector::sharedDirector()->mainLoop();
        NSRunLoop::mainRunLoop().setClock(nullptr);
    }

    void frame(double seconds = 1.0 / 30) {
        clock.advance(seconds);
        director->mainLoop();
    }

    TestApplication app;
    NSManualClock clock{1000.0};
    CCDirector* director = nullptr;
    std::vector<std::string> log;
};

TEST_F(CCDirectorTest, SceneChangesTakeEffectAtTheNextFrameExitBeforeEnter) {
    Ticker* ticker = new Ticker(&log);
    director->getScheduler()->scheduleSelector(schedule_selector(Ticker::tick), ticker, 0, false);

    director->runWithScene(recordingScene("A", &log));
    EXPECT_TRUE(log.empty());
    frame();  // the ticker's first update only starts it
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:enterDone", "A:draw"}));
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "A:draw"})) << "the scheduler runs before the drawing";
    director->getScheduler()->unscheduleSelector(schedule_selector(Ticker::tick), ticker);
    ticker->release();

    struct Step {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    const std::vector<Step> steps = {
        {"push keeps the scene below",
         [&] { director->pushScene(recordingScene("B", &log)); },
         {"A:exitStart", "A:exit", "B:enter", "B:enterDone", "B:draw"}},
        {"pop cleans the popped scene and enters the one below",
         [&] { director->popScene(); },
         {"B:exitStart", "B:exit", "B:cleanup", "A:enter", "A:enterDone", "A:draw"}},
        {"replace twice in one frame enters only the second",
         [&] {
             director->replaceScene(recordingScene("C", &log));
             director->replaceScene(recordingScene("D", &log));
         },
         {"A:exitStart", "A:exit", "A:cleanup", "D:enter", "D:enterDone", "D:draw"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        log.clear();
        step.change();
        EXPECT_TRUE(log.empty()) << "nothing happens before the next frame";
        frame();
        EXPECT_EQ(log, step.expected);
    }
    EXPECT_EQ(director->getSceneStackCount(), 1u);
}

TEST_F(CCDirectorTest, PopToRootExitsUpperScenesAtOnce) {
    director->runWithScene(recordingScene("root", &log));
    frame();
    director->pushScene(recordingScene("mid", &log));
    frame();
    director->pushScene(recordingScene("top", &log));
    frame();
    log.clear();

    director->popToRootScene();
    EXPECT_EQ(log, (std::vector<std::string>{"top:exitStart", "top:exit", "top:cleanup", "mid:cleanup"}));
    log.clear();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"top:exitStart", "top:exit", "root:enter", "root:enterDone", "root:draw"}))
        << "the scene that was running is exited again, not cleaned up again";
}

TEST_F(CCDirectorTest, PauseSlowsToAQuarterSecondAndStopsTheScheduler) {
    Ticker* ticker = new Ticker(&log);
    director->getScheduler()->scheduleSelector(schedule_selector(Ticker::tick), ticker, 0, false);
    director->runWithScene(recordingScene("A", &log));
    frame();
    frame();

    director->pause();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.25);
    director->setAnimationInterval(0.25);
    director->pause();
    director->resume();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30) << "the first saved interval";

    director->pause();
    log.clear();
    frame(0.25);
    EXPECT_EQ(log, std::vector<std::string>{"A:draw"}) << "drawing goes on, updates do not";

    clock.advance(5.0);
    director->resume();
    frame(0.0);
    EXPECT_NEAR(director->getDeltaTime(), 0.0f, 1e-6f) << "the delta starts from the resume";
    director->getScheduler()->unscheduleSelector(schedule_selector(Ticker::tick), ticker);
    ticker->release();
}

TEST_F(CCDirectorTest, DeltaTimeFollowsTheClockWithoutClampAndNeverNegative) {
    director->runWithScene(recordingScene("A", &log));
    frame();
    const double steps[] = {0.020, 0.045, 3.5};
    for (double step : steps) {
        frame(step);
        EXPECT_NEAR(director->getDeltaTime(), step, 1e-5);
    }
    clock.advance(-1.0);
    director->mainLoop();
    EXPECT_EQ(director->getDeltaTime(), 0.0f);
}

TEST_F(CCDirectorTest, PoolIsDrainedOncePerFrameAndNotWhileStopped) {
    director->runWithScene(recordingScene("A", &log));
    frame();
    CCObject* object = new CCObject();
    object->retain();
    object->autorelease();
    EXPECT_EQ(object->retainCount(), 2u);

    director->stopAnimation();
    frame();
    EXPECT_EQ(object->retainCount(), 2u) << "a stopped director does nothing";

    director->startAnimation();
    frame();
    EXPECT_EQ(object->retainCount(), 1u);
    frame();
    EXPECT_EQ(object->retainCount(), 1u);
    object->release();
}

TEST_F(CCDirectorTest, ClassTypeInfoHashesTheDirectorsTypeName) {
    unsigned int expected = 0;
    for (const char* c = "N6engine10CCDirectorE"; *c; ++c) {
        expected = expected * 16777619u ^ static_cast<unsigned int>(toupper(*c));
    }
    EXPECT_EQ(director->getClassTypeInfo(), expected);
}

TEST_F(CCDirectorTest, PoppingTheLastSceneEndsTheDirectorAtTheNextFrame) {
    director->runWithScene(recordingScene("A", &log));
    frame();
    log.clear();
    director->popScene();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:exitStart", "A:exit", "A:cleanup"}))
        << "the purge exits the running scene and draws nothing";
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), nullptr);
}

// Nodes the running scene's cleanup does not reach still run actions when the director ends (one
// in a scene pushed under the running one, one taken off the stage without a cleanup): the action
// manager holds each node and the node the manager, and the end lets go of both.
TEST_F(CCDirectorTest, EndingTheDirectorDropsTheActionsOfNodesOffTheRunningScene) {
    CCScene* below = recordingScene("below", &log);
    CCNode* underneath = CCNode::create();
    CCNode* takenOff = CCNode::create();
    for (CCNode* node : {underneath, takenOff}) {
        node->retain();
        below->addChild(node);
        node->runAction(CCDelayTime::create(60));
    }
    director->runWithScene(below);
    frame();
    takenOff->removeFromParentAndCleanup(false);
    director->pushScene(recordingScene("top", &log));
    frame();
    log.clear();

    director->end();
    director->mainLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"top:exitStart", "top:exit", "top:cleanup"}));
    for (CCNode* node : {underneath, takenOff}) {
        EXPECT_EQ(node->retainCount(), 1u) << "only the test holds the node, not its action";
        node->release();
    }
}

}  // namespace
