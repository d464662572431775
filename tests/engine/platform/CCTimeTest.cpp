// The engine's time of day moves with the main run loop's clock from a whole second: a program whose
// clock moves alike sees the same times, to the microsecond, whatever moment it started at.
#include "platform/CCTime.h"

#include "Foundation/NSClock.h"
#include "Foundation/NSRunLoop.h"

#include <gtest/gtest.h>

namespace {

TEST(CCTimeTest, TheTimeOfDayFallsOnTheRunLoopClocksFractionOfASecond) {
    NSManualClock clock(1000.0);
    NSRunLoop::mainRunLoop().setClock(&clock);
    const struct {
        double at;
        long micros;
    } cases[] = {{1000.0, 0}, {1000.25, 250000}, {1000.5, 500000}, {1001.999999, 999999}};
    engine::cc_timeval first{};
    engine::CCTime::gettimeofdayEngine(&first, nullptr);
    for (const auto& c : cases) {
        clock.advance(c.at - clock.now());
        engine::cc_timeval now{};
        engine::CCTime::gettimeofdayEngine(&now, nullptr);
        EXPECT_EQ(now.tv_usec, c.micros) << c.at;
        EXPECT_EQ(now.tv_sec - first.tv_sec, long(c.at) - 1000) << c.at;
    }
    NSRunLoop::mainRunLoop().setClock(nullptr);
}

}  // namespace
