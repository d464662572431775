#pragma once

#include "Foundation/NSClock.h"

#include <memory>
#include <vector>

class NSRunLoop;

// Something the run loop serves: it names the time it wants to run next and runs when that comes.
class NSRunLoopSource {
public:
    virtual ~NSRunLoopSource() = default;
    // On the run loop's clock.
    virtual double fireDate() const = 0;
    virtual void fire(NSRunLoop& runLoop) = 0;
};

// The main thread's loop: waits for the earliest source, fires every source that is due, and
// goes on until it is stopped or has no source left. Sources are not owned; they may be added
// and removed at any time, also while firing.
class NSRunLoop {
public:
    static NSRunLoop& mainRunLoop();
    static NSRunLoop& currentRunLoop() { return mainRunLoop(); }

    void addSource(NSRunLoopSource* source);
    void removeSource(NSRunLoopSource* source);
    bool hasSources() const { return !sources_.empty(); }

    // Null puts the system clock back.
    void setClock(NSClock* clock);
    NSClock& clock() const { return *clock_; }

    // One pass: waits for the earliest fire date, then fires every source due by then.
    // False (without waiting) when there is no source.
    bool runOnce();
    // Passes until stop() or until no source is left.
    void run();
    // Passes for everything due up to the date, then waits until it.
    void runUntilDate(double date);
    void stop() { stopped_ = true; }
    // Whether the loop was stopped since it last began to run, or since the stop was forgotten (a
    // program that steps the loop itself starts each run of its app anew).
    bool stopped() const { return stopped_; }
    void forgetStop() { stopped_ = false; }

private:
    NSRunLoop();
    bool contains(NSRunLoopSource* source) const;

    std::vector<NSRunLoopSource*> sources_;
    std::unique_ptr<NSClock> systemClock_;
    NSClock* clock_;
    bool stopped_ = false;
};
