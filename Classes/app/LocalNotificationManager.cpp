#include "LocalNotificationManager.h"

#include "PlatformUtility.h"

#include "ActivityConfigTable.h"
#include "CharactorCountDownData.h"
#include "LootDataManager.h"
#include "QorvLanguage.h"
#include "ServerTime.h"

#include <ctime>
#include <string>

namespace {

const int kDaySeconds = 86400;
const int kHourSeconds = 3600;
// Recoveries closer than this are not worth a reminder.
const int kMinimumRecoverySeconds = 600;
const int kWineActivityType = 2;

const char* const kWineKey = "act_wine";
const char* const kResetCopyKey = "reset_copy";
const char* const kOneDayKey = "onday_not_login";
const char* const kTwoDaysKey = "twoday_not_login";
const char* const kEnergyKey = "all_enrgy_recovered";
const char* const kPhysicalKey = "all_physical_recovered";
const char* const kBookPieceKey = "book_piece_time_finished";

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// The start of the local hour that holds t.
time_t startOfHour(time_t t) {
    struct tm local = {};
    localtime_r(&t, &local);
    local.tm_min = 0;
    local.tm_sec = 0;
    return mktime(&local);
}

// 18:30 local time on the day `days` after the day of now, seconds as in now.
time_t eveningAfter(time_t now, int days) {
    const time_t then = now + time_t(days) * kDaySeconds;
    struct tm local = {};
    localtime_r(&then, &local);
    local.tm_hour = 18;
    local.tm_min = 30;
    local.tm_isdst = -1;
    return mktime(&local);
}

void remindAfterOrCancel(const char* key, unsigned textId, long seconds, long threshold) {
    if (seconds > threshold) {
        PlatformUtility::scheduleLocalNotificationAfter(key, 1, text(textId).c_str(), seconds);
    } else {
        PlatformUtility::cancelLocalNotification(key, 1);
    }
}

}  // namespace

LocalNotificationManager* LocalNotificationManager::getInstance() {
    static LocalNotificationManager instance;
    return &instance;
}

int LocalNotificationManager::scheduleActivityReminders() {
    if (!ServerTime::isServerTimeSynced()) return 0;
    if (m_activityRemindersScheduled) return 1;
    PlatformUtility::cancelAllLocalNotifications();
    ServerTime* clock = ServerTime::getInstance();
    const int hour = clock->getCurrentHour();
    const time_t now = static_cast<time_t>(clock->getCurrentTime());
    const time_t hourStart = startOfHour(now);
    const std::string wine = text(110001);
    int id = 1;
    for (const ActivityCfgData* row : ActivityConfigTable::getInstance()->getActivityCfgsByType(kWineActivityType)) {
        time_t fire = hourStart - time_t(hour - row->value_1) * kHourSeconds;
        if (fire < now) fire += kDaySeconds;
        PlatformUtility::cancelLocalNotification(kWineKey, id);
        PlatformUtility::scheduleLocalNotificationAt(kWineKey, id, wine.c_str(), 1, fire);
        ++id;
    }
    PlatformUtility::cancelLocalNotification(kResetCopyKey, 1);
    m_activityRemindersScheduled = true;
    return 1;
}

void LocalNotificationManager::scheduleBackgroundReminders() {
    if (!ServerTime::isServerTimeSynced()) return;
    const time_t now = PlatformUtility::getDeviceTime();
    PlatformUtility::scheduleLocalNotificationAfter(kOneDayKey, 1, text(110003).c_str(),
                                                    static_cast<long>(eveningAfter(now, 1) - now));
    PlatformUtility::scheduleLocalNotificationAfter(kTwoDaysKey, 1, text(110004).c_str(),
                                                    static_cast<long>(eveningAfter(now, 2) - now));
    const CharactorCountDownData* timers = CharactorCountDownData::getInstance();
    remindAfterOrCancel(kEnergyKey, 110005, timers->energy_full_duration, kMinimumRecoverySeconds);
    remindAfterOrCancel(kPhysicalKey, 110006, timers->physical_full_duration, kMinimumRecoverySeconds);
    remindAfterOrCancel(kBookPieceKey, 110007, LootDataManager::getInstance()->getLongestSynthesisDuration(), 0);
}
