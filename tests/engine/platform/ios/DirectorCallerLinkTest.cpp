#include <gtest/gtest.h>

#include "CCDirector.h"
#include "Foundation/NSRunLoop.h"
#include "QuartzCore/CADisplayLink.h"
#include "testsupport/GLTestContext.h"
#include "platform/ios/CCDirectorCaller.h"

using namespace engine;

namespace {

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
    const unsigned int before = director->getTotalFrames();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(NSRunLoop::mainRunLoop().runOnce());
    }
    EXPECT_EQ(director->getTotalFrames(), before + 3);
    // The first tick at the next refresh, the others every second one.
    EXPECT_NEAR(clock_.now(), 10.0 + (1 + 2 * 2) / 60.0, 1e-9);

    CCDirectorCaller::destroy();
    EXPECT_FALSE(NSRunLoop::mainRunLoop().runOnce()) << "no display link is left on the run loop";
}

}  // namespace
