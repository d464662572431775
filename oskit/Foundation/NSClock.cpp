#include "Foundation/NSClock.h"

#include <chrono>
#include <thread>

namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

NSSystemClock::NSSystemClock() : origin_(steadySeconds()) {}

double NSSystemClock::now() const { return steadySeconds() - origin_; }

void NSSystemClock::waitUntil(double time) {
    const double remaining = time - now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

void NSManualClock::waitUntil(double time) {
    if (time > now_) now_ = time;
}
