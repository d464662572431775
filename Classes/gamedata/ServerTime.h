#pragma once

#include <cstdint>
#include <ctime>

#include "cocoa/CCObject.h"

// The server's clock: the device clock plus the offset seen at the last time reply. Asks the
// server for its time every 900 seconds. The server's day is 8 hours east of UTC.
class ServerTime : public engine::CCObject {
public:
    using DeviceClock = time_t (*)();

    static ServerTime* getInstance();
    // Drops the clock and its sync: the next getInstance() starts as in a new process.
    static void purgeInstance();
    // The device's wall clock; tests put their own in place.
    static void setDeviceClock(DeviceClock clock);
    // The device's wall clock now: what seeds a random draw, so that a test's clock seeds it too.
    static time_t deviceNow();

    void requestServerTime();
    void setServerTime(int t);
    uint32_t getCurrentTime() const;
    int getCurrentHour() const;
    bool isSameDay(uint32_t t) const;
    int getLocalZoneOffsetHours() const;
    int serverHourToLocal(int hour) const;
    static bool isServerTimeSynced();

    void tick(float dt);

    ~ServerTime() override;

private:
    ServerTime();
    int dayOf(uint32_t t) const;

    int server_time_at_sync;
    int tick_count;
    int local_time_at_sync;
    int zone_offset_hours;
};
