#include "Foundation/NSTimer.h"

#include <algorithm>
#include <vector>

namespace {

// The scheduled timers, kept alive by the run loop.
std::vector<std::shared_ptr<NSTimer>>& scheduled() {
    static std::vector<std::shared_ptr<NSTimer>> timers;
    return timers;
}

}  // namespace

NSTimer::NSTimer(double interval, bool repeats, Block block, double start)
    : interval_(std::max(interval, 0.0001)), repeats_(repeats), block_(std::move(block)), next_(start + interval_) {}

NSTimer::~NSTimer() { NSRunLoop::mainRunLoop().removeSource(this); }

std::shared_ptr<NSTimer> NSTimer::scheduledTimerWithTimeInterval(double interval, bool repeats, Block block) {
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    std::shared_ptr<NSTimer> timer(new NSTimer(interval, repeats, std::move(block), loop.clock().now()));
    scheduled().push_back(timer);
    loop.addSource(timer.get());
    return timer;
}

void NSTimer::invalidate() {
    if (!valid_) return;
    valid_ = false;
    NSRunLoop::mainRunLoop().removeSource(this);
    // Kept until this call returns, as the block may be what invalidates it.
    std::shared_ptr<NSTimer> self = shared_from_this();
    auto& timers = scheduled();
    timers.erase(std::remove(timers.begin(), timers.end(), self), timers.end());
}

void NSTimer::fire(NSRunLoop& runLoop) {
    std::shared_ptr<NSTimer> self = shared_from_this();
    const double now = runLoop.clock().now();
    if (repeats_) {
        while (next_ <= now) next_ += interval_;
    } else {
        invalidate();
    }
    if (block_) block_(*this);
}
