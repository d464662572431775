#include "QuartzCore/CADisplayLink.h"

#include <cmath>

const double CADisplayLink::kRefreshPeriod = 1.0 / 60.0;

std::unique_ptr<CADisplayLink> CADisplayLink::displayLinkWithTarget(const Action& action) {
    return std::unique_ptr<CADisplayLink>(new CADisplayLink(action));
}

CADisplayLink::~CADisplayLink() { invalidate(); }

void CADisplayLink::setFrameInterval(int interval) {
    if (interval < 1) {
        return;
    }
    if (runLoop_) {
        nextFire_ += (interval - frameInterval_) * kRefreshPeriod;
    }
    frameInterval_ = interval;
}

void CADisplayLink::addToRunLoop(NSRunLoop& runLoop) {
    invalidate();
    runLoop_ = &runLoop;
    // The first call comes at the screen's next refresh; the frame interval counts from there.
    nextFire_ = runLoop.clock().now() + kRefreshPeriod;
    runLoop.addSource(this);
}

void CADisplayLink::invalidate() {
    if (runLoop_) {
        runLoop_->removeSource(this);
        runLoop_ = nullptr;
    }
}

void CADisplayLink::fire(NSRunLoop& runLoop) {
    timestamp_ = nextFire_;
    const double period = frameInterval_ * kRefreshPeriod;
    // A late run loop skips the refreshes it missed, as the screen does.
    const double now = runLoop.clock().now();
    const double missed = std::floor((now - nextFire_) / period);
    nextFire_ += (missed > 0 ? missed + 1 : 1) * period;
    // The action may invalidate and destroy this link: it runs from a copy.
    const Action action = action_;
    action(this);
}
