#pragma once

#include <functional>
#include <memory>

#include "Foundation/NSRunLoop.h"

// A timer on the main run loop's clock. The run loop keeps a scheduled timer until it is
// invalidated or, for a one-shot timer, until it has fired; holders may keep a weak reference.
// A repeating timer fires every interval from when it was scheduled; ticks it missed are not
// made up.
class NSTimer : public NSRunLoopSource, public std::enable_shared_from_this<NSTimer> {
public:
    typedef std::function<void(NSTimer&)> Block;

    static std::shared_ptr<NSTimer> scheduledTimerWithTimeInterval(double interval, bool repeats, Block block);
    ~NSTimer() override;

    double timeInterval() const { return interval_; }
    bool isValid() const { return valid_; }
    // Leaves the run loop; the block is not called again.
    void invalidate();

    double fireDate() const override { return next_; }
    void fire(NSRunLoop& runLoop) override;

private:
    NSTimer(double interval, bool repeats, Block block, double start);

    double interval_;
    bool repeats_;
    Block block_;
    double next_;
    bool valid_ = true;
};
