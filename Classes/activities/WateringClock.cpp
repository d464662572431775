#include "WateringClock.h"

#include <ctime>

#include "ServerTime.h"

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long daysFromCivil(long year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = unsigned(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + long(dayOfEra) - 719468;
}

}  // namespace

WateringClock WateringClock::of(uint64_t seconds) {
    const time_t t = time_t(seconds);
    struct tm local {};
    localtime_r(&t, &local);
    WateringClock clock;
    clock.day = daysFromCivil(local.tm_year + 1900L, unsigned(local.tm_mon + 1), unsigned(local.tm_mday));
    clock.hour = local.tm_hour;
    return clock;
}

WateringClock WateringClock::now() { return of(ServerTime::getInstance()->getCurrentTime()); }
