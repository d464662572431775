#pragma once

#include <ctime>
#include <string>

// The device facilities game code uses, whatever the platform: local reminders, the icon badge,
// bundle values, the writable directory, the install link and the waiting indicator.
class PlatformUtility {
public:
    // A reminder is known by its key and id. Null key or text schedules nothing. repeatIndex: 0
    // none, 1 daily, 2 weekly, 3 monthly, 4 yearly, 5 hourly, 6 every minute, 7 every second,
    // 8 quarterly, above 8 none. fireTime in Unix seconds.
    static void scheduleLocalNotificationAt(const char* key, int id, const char* text, int repeatIndex,
                                            time_t fireTime);
    // Replaces a pending reminder with the key and id by one firing the seconds from now.
    static void scheduleLocalNotificationAfter(const char* key, int id, const char* text, long seconds);
    static void cancelLocalNotification(const std::string& key, int id);
    static int hasLocalNotification(const std::string& key, int id);
    static void cancelAllLocalNotifications();
    static void setBadgeNumber(int number);

    static std::string getBundleVersion();
    static std::string getBundleIdentifier();
    // A value, as text, of the bundle's information dictionary (empty file name) or of a .plist
    // file among the bundle's resources; empty when there is none.
    static std::string getPlistValue(const std::string& key, const std::string& file);
    static std::string getWritablePath();
    static bool createDirectories(const std::string& path);
    // Offers the player the new package of the manifest; opened only when the player confirms
    // and the link is an https link to a host of the package configuration. False for a link
    // that is refused, which the player is never asked about.
    static bool openInstallUrl(const std::string& manifestUrl);

    static void showWaitingHud(int kind, const char* label, const char* details);
    static void hideWaitingHud();

    // The device's wall clock.
    static time_t getDeviceTime();
};
