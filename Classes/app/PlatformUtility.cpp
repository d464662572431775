#include "PlatformUtility.h"

#include "PlatformUtilityIOS.h"

void PlatformUtility::scheduleLocalNotificationAt(const char* key, int id, const char* text, int repeatIndex,
                                                  time_t fireTime) {
    PlatformUtilityIOS::getInstance()->scheduleLocalNotificationAt(key, id, text, repeatIndex, fireTime);
}

void PlatformUtility::scheduleLocalNotificationAfter(const char* key, int id, const char* text, long seconds) {
    PlatformUtilityIOS::getInstance()->scheduleLocalNotificationAfter(key, id, text, seconds);
}

void PlatformUtility::cancelLocalNotification(const std::string& key, int id) {
    PlatformUtilityIOS::getInstance()->cancelLocalNotification(key, id);
}

int PlatformUtility::hasLocalNotification(const std::string& key, int id) {
    return PlatformUtilityIOS::getInstance()->hasLocalNotification(key, id);
}

void PlatformUtility::cancelAllLocalNotifications() {
    PlatformUtilityIOS::getInstance()->cancelAllLocalNotifications();
}

void PlatformUtility::setBadgeNumber(int number) { PlatformUtilityIOS::getInstance()->setBadgeNumber(number); }

std::string PlatformUtility::getBundleVersion() { return PlatformUtilityIOS::getInstance()->getBundleVersion(); }

std::string PlatformUtility::getBundleIdentifier() { return PlatformUtilityIOS::getInstance()->getBundleIdentifier(); }

std::string PlatformUtility::getPlistValue(const std::string& key, const std::string& file) {
    return PlatformUtilityIOS::getInstance()->getPlistValue(key, file);
}

std::string PlatformUtility::getWritablePath() { return PlatformUtilityIOS::getInstance()->getWritablePath(); }

bool PlatformUtility::createDirectories(const std::string& path) {
    return PlatformUtilityIOS::getInstance()->createDirectories(path);
}

bool PlatformUtility::openInstallUrl(const std::string& manifestUrl) {
    return PlatformUtilityIOS::getInstance()->openInstallUrl(manifestUrl);
}

void PlatformUtility::showWaitingHud(int kind, const char* label, const char* details) {
    PlatformUtilityIOS::getInstance()->showWaitingHud(kind, label, details);
}

void PlatformUtility::hideWaitingHud() { PlatformUtilityIOS::getInstance()->hideWaitingHud(); }

time_t PlatformUtility::getDeviceTime() { return PlatformUtilityIOS::getInstance()->getDeviceTime(); }
