#include "TulmRequestWatch.h"

#include "Foundation/NSTimer.h"

TulmRequestWatch::TulmRequestWatch(std::function<bool()> busy, int maxChecks, Done done)
    : m_busy(std::move(busy)), m_maxChecks(maxChecks), m_done(std::move(done)) {}

TulmRequestWatch::~TulmRequestWatch() {
    if (m_timer) m_timer->invalidate();
}

std::shared_ptr<TulmRequestWatch> TulmRequestWatch::start(std::function<bool()> busy, double period, int maxChecks,
                                                          Done done) {
    std::shared_ptr<TulmRequestWatch> watch(new TulmRequestWatch(std::move(busy), maxChecks, std::move(done)));
    if (!watch->m_busy()) {
        watch->finish(false);
        return watch;
    }
    std::weak_ptr<TulmRequestWatch> weak = watch;
    watch->m_timer = NSTimer::scheduledTimerWithTimeInterval(period, true, [weak](NSTimer&) {
        if (std::shared_ptr<TulmRequestWatch> held = weak.lock()) held->tick();
    });
    return watch;
}

bool TulmRequestWatch::isRunning() const { return m_timer && m_timer->isValid(); }

void TulmRequestWatch::tick() {
    ++m_ticks;
    if (m_maxChecks > 0 && m_ticks >= m_maxChecks) {
        finish(true);
    } else if (!m_busy()) {
        finish(false);
    }
}

void TulmRequestWatch::finish(bool stalled) {
    if (m_timer) m_timer->invalidate();
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done) done(stalled);
}
