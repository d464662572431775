#pragma once

#include <functional>
#include <memory>

class NSTimer;

// Watches a request's busy flag on the main run loop: checks it at once and then every period;
// ends (not stalled) at the first check that finds it clear. With a limit of n checks, a flag
// still set at the n-th check ends the watch one period later as stalled, without another check.
// The watch ends early, calling nothing, when its holder lets go of it.
class TulmRequestWatch {
public:
    using Done = std::function<void(bool stalled)>;

    static std::shared_ptr<TulmRequestWatch> start(std::function<bool()> busy, double period, int maxChecks, Done done);
    ~TulmRequestWatch();
    TulmRequestWatch(const TulmRequestWatch&) = delete;
    TulmRequestWatch& operator=(const TulmRequestWatch&) = delete;

    bool isRunning() const;

private:
    TulmRequestWatch(std::function<bool()> busy, int maxChecks, Done done);
    void tick();
    void finish(bool stalled);

    std::function<bool()> m_busy;
    int m_maxChecks;
    int m_ticks = 0;
    Done m_done;
    std::shared_ptr<NSTimer> m_timer;
};
