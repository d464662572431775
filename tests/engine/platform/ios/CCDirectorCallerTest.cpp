#include <gtest/gtest.h>

#include "CCDirector.h"
#include "Foundation/NSClock.h"
#include "Foundation/NSRunLoop.h"
#include "testsupport/DirectorTest.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "QuartzCore/CADisplayLink.h"
#include "platform/ios/CCDirectorCaller.h"
#include "platform/ios/EAGLView.h"

using namespace engine;

namespace {

class CCDirectorCallerTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        NSRunLoop::mainRunLoop().setClock(&clock);
        ASSERT_NO_FATAL_FAILURE(DirectorTest::SetUp());
    }
    void TearDown() override {
        DirectorTest::TearDown();
        NSRunLoop::mainRunLoop().setClock(nullptr);
    }

    // Runs the main run loop until its clock has moved on by the given time; answers how many
    // frames were presented meanwhile.
    long presentedDuring(double seconds) {
        EAGLContext* context = EAGLView::sharedEGLView()->context();
        long before = context->presentedFrameCount();
        // The ticks that come within the time, none after it.
        NSRunLoop::mainRunLoop().runUntilDate(clock.now() + seconds);
        return context->presentedFrameCount() - before;
    }

    NSManualClock clock{50.0};
};

TEST_F(CCDirectorCallerTest, IntervalMapsToWholeScreenRefreshes) {
    struct Case {
        double seconds;
        int frameInterval;
    };
    const Case cases[] = {{1.0 / 60, 1}, {1.0 / 30, 2}, {0.25, 15}, {1.0 / 45, 1}};
    CCDirectorCaller* caller = CCDirectorCaller::sharedDirectorCaller();
    for (const Case& c : cases) {
        caller->setAnimationInterval(c.seconds);
        ASSERT_NE(caller->displayLink(), nullptr);
        EXPECT_EQ(caller->displayLink()->frameInterval(), c.frameInterval) << c.seconds;
    }
}

TEST_F(CCDirectorCallerTest, HeadlessRunPresentsFramesAtTheSetInterval) {
    director->setAnimationInterval(1.0 / 30);
    CCScene* scene = CCScene::create();
    scene->addChild(CCLayerColor::create(ccColor4B{255, 0, 0, 255}));
    director->runWithScene(scene);

    EXPECT_EQ(presentedDuring(1.0), 30);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(EAGLView::sharedEGLView()->context()->lastPresentedFrame().pixel(320, 480), 0xFF0000FFu);

    director->pause();
    EXPECT_EQ(presentedDuring(1.0), 4) << "paused: four frames a second";
    director->resume();
    EXPECT_EQ(presentedDuring(0.5), 15);

    director->stopAnimation();
    EXPECT_EQ(presentedDuring(0.5), 0) << "stopped: the ticks do nothing";
    director->startAnimation();
    EXPECT_EQ(presentedDuring(0.5), 15);
}

}  // namespace
