#include "Foundation/NSRunLoop.h"

#include <algorithm>

NSRunLoop::NSRunLoop() : systemClock_(new NSSystemClock()), clock_(systemClock_.get()) {}

NSRunLoop& NSRunLoop::mainRunLoop() {
    static NSRunLoop loop;
    return loop;
}

void NSRunLoop::addSource(NSRunLoopSource* source) {
    if (!contains(source)) sources_.push_back(source);
}

void NSRunLoop::removeSource(NSRunLoopSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

bool NSRunLoop::contains(NSRunLoopSource* source) const {
    return std::find(sources_.begin(), sources_.end(), source) != sources_.end();
}

void NSRunLoop::setClock(NSClock* clock) { clock_ = clock ? clock : systemClock_.get(); }

bool NSRunLoop::runOnce() {
    if (sources_.empty()) return false;
    double earliest = sources_.front()->fireDate();
    for (NSRunLoopSource* source : sources_) earliest = std::min(earliest, source->fireDate());
    clock_->waitUntil(earliest);
    const double now = clock_->now();
    const std::vector<NSRunLoopSource*> pass = sources_;
    for (NSRunLoopSource* source : pass)
        if (contains(source) && source->fireDate() <= now) source->fire(*this);
    return true;
}

void NSRunLoop::run() {
    stopped_ = false;
    while (!stopped_ && runOnce()) {
    }
}

void NSRunLoop::runUntilDate(double date) {
    stopped_ = false;
    while (!stopped_ && !sources_.empty()) {
        double earliest = sources_.front()->fireDate();
        for (NSRunLoopSource* source : sources_) earliest = std::min(earliest, source->fireDate());
        if (earliest > date) break;
        runOnce();
    }
    if (clock_->now() < date) clock_->waitUntil(date);
}
