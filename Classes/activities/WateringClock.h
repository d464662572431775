#pragma once

#include <cstdint>

// A server-clock moment on the local calendar: a running day number and the hour.
struct WateringClock {
    static const int kDayStartHour = 9;

    static WateringClock of(uint64_t seconds);
    static WateringClock now();

    long day = 0;  // days since 1970-01-01 on the local calendar, so months and years run on
    int hour = 0;

    bool afterDayStart() const { return hour >= kDayStartHour; }
};
