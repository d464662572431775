#pragma once

// The time base of the run loop, in seconds. Tests put a manual clock in place of the system one.
class NSClock {
public:
    virtual ~NSClock() = default;
    virtual double now() const = 0;
    // Blocks until now() reaches the given time.
    virtual void waitUntil(double time) = 0;
};

// Monotonic time since the clock was made.
class NSSystemClock : public NSClock {
public:
    NSSystemClock();
    double now() const override;
    void waitUntil(double time) override;

private:
    double origin_;
};

// Time that moves only when told to: set, advanced, or by waiting, which jumps to the time waited for.
class NSManualClock : public NSClock {
public:
    explicit NSManualClock(double start = 0.0) : now_(start) {}
    double now() const override { return now_; }
    void waitUntil(double time) override;
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};
