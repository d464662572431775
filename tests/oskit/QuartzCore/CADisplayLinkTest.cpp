#include <gtest/gtest.h>

#include <vector>

#include "Foundation/NSRunLoop.h"
#include "QuartzCore/CADisplayLink.h"

namespace {

class CADisplayLinkTest : public ::testing::Test {
protected:
    void SetUp() override { NSRunLoop::mainRunLoop().setClock(&clock_); }
    void TearDown() override { NSRunLoop::mainRunLoop().setClock(nullptr); }

    NSManualClock clock_{100.0};
};

TEST_F(CADisplayLinkTest, FiresAtTheNextRefreshThenEveryNth) {
    std::vector<double> times;
    std::unique_ptr<CADisplayLink> link =
        CADisplayLink::displayLinkWithTarget([&times](CADisplayLink* l) { times.push_back(l->timestamp()); });
    link->setFrameInterval(2);
    link->setFrameInterval(0);
    EXPECT_EQ(link->frameInterval(), 2);
    link->addToRunLoop(NSRunLoop::mainRunLoop());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(NSRunLoop::mainRunLoop().runOnce());
    }
    ASSERT_EQ(times.size(), 3u);
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(times[i], 100.0 + 1.0 / 60.0 + i * 2.0 / 60.0, 1e-9);
    }
    link->invalidate();
    EXPECT_FALSE(NSRunLoop::mainRunLoop().runOnce());
}

TEST_F(CADisplayLinkTest, LateLoopSkipsMissedRefreshes) {
    int calls = 0;
    std::unique_ptr<CADisplayLink> link = CADisplayLink::displayLinkWithTarget([&calls](CADisplayLink*) { ++calls; });
    link->addToRunLoop(NSRunLoop::mainRunLoop());
    clock_.advance(0.5);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(calls, 1);
    EXPECT_GT(link->fireDate(), clock_.now());
    EXPECT_LE(link->fireDate(), clock_.now() + 1.0 / 60.0 + 1e-9);
}

TEST_F(CADisplayLinkTest, ActionMayReplaceItsOwnLink) {
    int calls = 0;
    std::unique_ptr<CADisplayLink> link;
    link = CADisplayLink::displayLinkWithTarget([&](CADisplayLink*) {
        ++calls;
        link = CADisplayLink::displayLinkWithTarget([&calls](CADisplayLink*) { calls += 10; });
        link->addToRunLoop(NSRunLoop::mainRunLoop());
    });
    link->addToRunLoop(NSRunLoop::mainRunLoop());
    NSRunLoop::mainRunLoop().runOnce();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(calls, 11);
    link.reset();
    EXPECT_FALSE(NSRunLoop::mainRunLoop().hasSources());
}

}  // namespace
