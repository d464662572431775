#include "ServerTime.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "RoleSenders.h"

namespace {

const int kRequestEveryTicks = 900;
const uint32_t kSecondsPerDay = 86400;

ServerTime* g_instance = nullptr;
bool g_synced = false;
ServerTime::DeviceClock g_clock = nullptr;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

struct tm utcOf(time_t t) {
    struct tm parts = {};
    gmtime_r(&t, &parts);
    return parts;
}

}  // namespace

ServerTime* ServerTime::getInstance() {
    if (!g_instance) {
        g_instance = new ServerTime();
        scheduler()->scheduleSelector(schedule_selector(ServerTime::tick), g_instance, 1.0f, false);
        std::atexit(&ServerTime::purgeInstance);
    }
    return g_instance;
}

void ServerTime::purgeInstance() {
    // The scheduler holds its target: the tick goes first, or the clock would outlive its release.
    if (g_instance) {
        scheduler()->unscheduleSelector(schedule_selector(ServerTime::tick), g_instance);
        g_instance->release();
    }
    g_instance = nullptr;
    g_synced = false;
}

void ServerTime::setDeviceClock(DeviceClock clock) { g_clock = clock; }

time_t ServerTime::deviceNow() { return g_clock ? g_clock() : ::time(nullptr); }

ServerTime::ServerTime()
    : server_time_at_sync(static_cast<int>(deviceNow())),
      tick_count(-1),
      local_time_at_sync(server_time_at_sync),
      zone_offset_hours(8) {}

ServerTime::~ServerTime() = default;

void ServerTime::requestServerTime() {
    if (tick_count < 0) tick_count = 0;
    RoleSenders::sendGetTime();
}

void ServerTime::setServerTime(int t) {
    if (t != 0)
        g_synced = true;
    else
        t = static_cast<int>(deviceNow());
    server_time_at_sync = t;
    local_time_at_sync = static_cast<int>(deviceNow());
}

uint32_t ServerTime::getCurrentTime() const {
    return static_cast<uint32_t>(deviceNow()) + static_cast<uint32_t>(server_time_at_sync) -
           static_cast<uint32_t>(local_time_at_sync);
}

int ServerTime::getCurrentHour() const { return (utcOf(getCurrentTime()).tm_hour + zone_offset_hours) % 24; }

// The date in the server's zone, counted in days since 1970, so a new year does not split a day.
int ServerTime::dayOf(uint32_t t) const {
    return static_cast<int>((static_cast<int64_t>(t) + zone_offset_hours * 3600) / kSecondsPerDay);
}

bool ServerTime::isSameDay(uint32_t t) const {
    const uint32_t now = getCurrentTime();
    if ((now > t ? now - t : t - now) > kSecondsPerDay) return false;
    return dayOf(now) == dayOf(t);
}

int ServerTime::getLocalZoneOffsetHours() const {
    const time_t now = deviceNow();
    struct tm utc = utcOf(now);
    struct tm local = {};
    localtime_r(&now, &local);
    int offset = local.tm_hour - utc.tm_hour;
    if (utc.tm_year < local.tm_year)
        offset += 24;
    else if (utc.tm_year > local.tm_year)
        offset -= 24;
    else
        offset += 24 * (local.tm_yday - utc.tm_yday);
    return offset;
}

int ServerTime::serverHourToLocal(int hour) const {
    const int local = hour + getLocalZoneOffsetHours() - zone_offset_hours;
    return local < 0 ? local + 24 : local % 24;
}

bool ServerTime::isServerTimeSynced() { return g_synced; }

void ServerTime::tick(float) {
    const int c = tick_count;
    tick_count = c + 1;
    if (static_cast<unsigned>(c) < static_cast<unsigned>(kRequestEveryTicks - 1)) return;
    requestServerTime();
    tick_count = 0;
}
