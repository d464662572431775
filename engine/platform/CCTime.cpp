#include "platform/CCTime.h"

#include <sys/time.h>

#include <cmath>

#include "Foundation/NSRunLoop.h"

namespace engine {

namespace {

// The time of day when the process first asked, in seconds.
double dayTimeAtFirstUse(double clockNow) {
    static const double origin = [clockNow] {
        timeval tv;
        gettimeofday(&tv, nullptr);
        return tv.tv_sec + tv.tv_usec / 1000000.0 - clockNow;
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
