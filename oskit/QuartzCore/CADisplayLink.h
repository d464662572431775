#pragma once

#include <functional>
#include <memory>

#include "Foundation/NSRunLoop.h"

// Calls its action in step with the 60 Hz screen refresh: at the first refresh after it is added
// to a run loop, then every frameInterval-th refresh, on that run loop. The refresh times come
// from that run loop's clock, so a manual clock steps frames one at a time.
class CADisplayLink : public NSRunLoopSource {
public:
    typedef std::function<void(CADisplayLink*)> Action;

    static const double kRefreshPeriod;

    static std::unique_ptr<CADisplayLink> displayLinkWithTarget(const Action& action);
    ~CADisplayLink() override;

    CADisplayLink(const CADisplayLink&) = delete;
    CADisplayLink& operator=(const CADisplayLink&) = delete;

    int frameInterval() const { return frameInterval_; }
    // Values below 1 are ignored.
    void setFrameInterval(int interval);
    double duration() const { return kRefreshPeriod; }
    // The refresh time of the last call.
    double timestamp() const { return timestamp_; }

    void addToRunLoop(NSRunLoop& runLoop);
    // Leaves the run loop for good.
    void invalidate();

    double fireDate() const override { return nextFire_; }
    void fire(NSRunLoop& runLoop) override;

private:
    explicit CADisplayLink(const Action& action) : action_(action) {}

    Action action_;
    NSRunLoop* runLoop_ = nullptr;
    int frameInterval_ = 1;
    double timestamp_ = 0;
    double nextFire_ = 0;
};
