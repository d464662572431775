#pragma once

#include "Foundation/BackgroundWork.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// A test of code whose answers come from other threads of the process (a web request's, a
// connection's, a worker's, a server's) goes in rounds: each waits until that work has settled
// (BackgroundWork), then runs one tick of the code under test on this thread. A wait is bounded in
// rounds, far beyond what any answer needs; the settling's own bound only guards against a hang.
// How fast the machine runs the other threads decides nothing.
constexpr int kMaxSettledRounds = 1000;
constexpr double kHangGuardSeconds = 120.0;

// Runs rounds until `done` holds, looked at before each round and after the last; false when it
// still does not after maxRounds.
inline bool settledRoundsUntil(const std::function<bool()>& done, const std::function<void()>& tick,
                               int maxRounds = kMaxSettledRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        if (done()) return true;
        BackgroundWork::waitUntilSettled(kHangGuardSeconds);
        tick();
    }
    return done();
}

// Waits for what another thread does that no probe counts as work under way: an answer a test's
// server holds back on purpose (a stalled body, a slow reply), a lookup a test holds at a gate. The
// condition is looked at, the processor given up between looks, until it holds; the time only guards
// against a hang. False when it still does not hold after kHangGuardSeconds.
inline bool awaitCondition(const std::function<bool()>& done) {
    const auto hang = std::chrono::steady_clock::now() + std::chrono::duration<double>(kHangGuardSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > hang) return done();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace testsupport
