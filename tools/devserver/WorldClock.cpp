#include "devserver/WorldClock.h"

#include <atomic>

namespace devserver {

namespace {

std::atomic<std::time_t (*)()> g_clock{nullptr};

}  // namespace

std::time_t worldNow() {
    std::time_t (*clock)() = g_clock.load();
    return clock ? clock() : std::time(nullptr);
}

void setWorldClock(std::time_t (*clock)()) { g_clock.store(clock); }

}  // namespace devserver
