#include "platform/CCTime.h"

#include <sys/time.h>

#include <cmath>

#include "Foundation/NSRunLoop.h"

namespace engine {

namespace {

// The time of day when the process first asked, in whole seconds: the frames' times then fall on
// the same microseconds in every run of a program whose clock moves alike, whatever moment it
// started at, so the time between two frames (rounded to the microsecond) is the same in each.
double dayTimeAtFirstUse(double clockNow) {
    static const double origin = [clockNow] {
        timeval tv;
        gettimeofday(&tv, nullptr);
        return std::floor(double(tv.tv_sec) - clockNow);
    }();
    return origin;
}

}  // namespace

// The time of day moves with the main run loop's clock, so a test that sets that clock
// also sets the time the engine reads.
int CCTime::gettimeofdayEngine(cc_timeval* tp, void*) {
    if (!tp) {
        return 0;
    }
    double clockNow = NSRunLoop::mainRunLoop().clock().now();
    long long micros = std::llround((dayTimeAtFirstUse(clockNow) + clockNow) * 1000000.0);
    tp->tv_sec = static_cast<long>(micros / 1000000);
    tp->tv_usec = static_cast<long>(micros % 1000000);
    return 0;
}

}  // namespace engine
