#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/NSRunLoop.h"
#include "QuartzCore/CADisplayLink.h"
#include "testsupport/GLTestContext.h"
#include "platform/ios/CCDirectorCaller.h"

using namespace engine;

namespace {

// Counts the scheduler's updates: one per main loop pass (with no view no frame is presented, so
// the director counts none).
class PassCounter : public CCObject {
public:
    void update(float) override { ++passes; }
    int passes = 0;
};

class DirectorCallerLinkTest : public ::testing::Test {
protected:
    void SetUp() override { NSRunLoop::mainRunLoop().setClock(&clock_); }
    void TearDown() override {
        CCDirectorCaller::destroy();
        NSRunLoop::mainRunLoop().setClock(nullptr);
    }

    NSManualClock clock_{10.0};
};

TEST_F(DirectorCallerLinkTest, EachTickRunsOneMainLoopPass) {
    ASSERT_TRUE(testsupport::currentGLContext());
    CCDirector* director = CCDirector::sharedDirector();
    CCDirectorCaller::sharedDirectorCaller()->setAnimationInterval(1.0 / 30);
    PassCounter counter;
    director->getScheduler()->scheduleUpdateForTarget(&counter, 0, false);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(NSRunLoop::mainRunLoop().runOnce());
    }
    director->getScheduler()->unscheduleUpdateForTarget(&counter);
    EXPECT_EQ(counter.passes, 3);
    EXPECT_NEAR(clock_.now(), 10.0 + 3 * 2.0 / 60.0, 1e-9);

    CCDirectorCaller::destroy();
    EXPECT_FALSE(NSRunLoop::mainRunLoop().runOnce()) << "no display link is left on the run loop";
}

}  // namespace
