#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "Foundation/NSTimer.h"
#include "UIKit/UIView.h"

namespace {

// The main run loop on a manual clock; each pass jumps to the next thing due.
class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { NSRunLoop::mainRunLoop().setClock(&clock_); }
    void TearDown() override { NSRunLoop::mainRunLoop().setClock(nullptr); }

    void runFor(double seconds) { NSRunLoop::mainRunLoop().runUntilDate(clock_.now() + seconds); }

    NSManualClock clock_{100};
};

TEST_F(RunLoopTest, AnimationMovesTheValuesOverTheDurationThenCompletesOnce) {
    UIView view(CGRectMake(0, 0, 10, 10));
    view.setAlpha(0);
    std::vector<bool> completions;
    UIView::animateWithDuration(
        1.0,
        [&] {
            view.setAlpha(1);
            view.setFrame(CGRectMake(100, 0, 10, 10));
        },
        [&](bool finished) { completions.push_back(finished); });
    EXPECT_EQ(view.alpha(), 0) << "the block's changes wait for the clock";
    EXPECT_EQ(view.frame().origin.x, 0);
    runFor(0.5);
    EXPECT_GT(view.alpha(), 0.3);
    EXPECT_LT(view.alpha(), 0.7);
    EXPECT_GT(view.frame().origin.x, 30);
    EXPECT_LT(view.frame().origin.x, 70);
    EXPECT_TRUE(completions.empty());
    runFor(0.6);
    EXPECT_EQ(view.alpha(), 1);
    EXPECT_EQ(view.frame().origin.x, 100);
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(RunLoopTest, ALaterAnimationTakesOverAndTheFirstCompletesUnfinished) {
    UIView view(CGRectMake(0, 0, 10, 10));
    std::vector<int> order;
    UIView::animateWithDuration(
        1.0, [&] { view.setAlpha(0); }, [&](bool finished) { order.push_back(finished ? 1 : -1); });
    runFor(0.25);
    UIView::animateWithDuration(
        0.25, [&] { view.setAlpha(0.5); }, [&](bool finished) { order.push_back(finished ? 2 : -2); });
    runFor(1.0);
    EXPECT_EQ(view.alpha(), 0.5);
    EXPECT_EQ(order, (std::vector<int>{2, -1}));
}

TEST_F(RunLoopTest, AViewThatGoesAwayTakesItsCompletionWithIt) {
    bool completed = false;
    {
        UIView view(CGRectMake(0, 0, 10, 10));
        UIView::animateWithDuration(
            0.2, [&] { view.setTransform(CGAffineTransformMakeScale(0.01, 0.01)); }, [&](bool) { completed = true; });
        runFor(0.1);
    }
    runFor(0.5);
    EXPECT_FALSE(completed);
}

TEST_F(RunLoopTest, ABlockThatChangesNothingStillCompletesAfterItsDuration) {
    int completed = 0;
    UIView::animateWithDuration(
        0.3, [] {}, [&](bool finished) { completed += finished; });
    runFor(0.2);
    EXPECT_EQ(completed, 0);
    runFor(0.2);
    EXPECT_EQ(completed, 1);
}

TEST_F(RunLoopTest, RepeatingTimersTickEachIntervalUntilInvalidatedFromTheirBlock) {
    int ticks = 0;
    std::weak_ptr<NSTimer> held = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [&](NSTimer& timer) {
        if (++ticks == 3) timer.invalidate();
    });
    runFor(0.9);
    EXPECT_EQ(ticks, 0);
    runFor(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(held.expired()) << "the run loop lets go of an invalidated timer";
}

TEST_F(RunLoopTest, AOneShotTimerFiresOnceAndAnInvalidatedOneNever) {
    int once = 0, never = 0;
    NSTimer::scheduledTimerWithTimeInterval(0.5, false, [&](NSTimer&) { ++once; });
    std::shared_ptr<NSTimer> cancelled =
        NSTimer::scheduledTimerWithTimeInterval(0.5, false, [&](NSTimer&) { ++never; });
    cancelled->invalidate();
    runFor(3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(never, 0);
    EXPECT_FALSE(cancelled->isValid());
}

}  // namespace
