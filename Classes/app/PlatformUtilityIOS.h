#pragma once

#include <ctime>
#include <string>

#include "UIKit/UIAlertView.h"
#include "UIKit/UILocalNotification.h"

// The device facilities on the UIKit stand-in: reminders are the application's local
// notifications, each with the key mapped to its id in decimal as its only user information.
class PlatformUtilityIOS : public UIAlertViewDelegate {
public:
    using DeviceClock = time_t (*)();

    static PlatformUtilityIOS* getInstance();
    // Tests put their own wall clock in place; null puts the system's back.
    static void setDeviceClock(DeviceClock clock);

    void scheduleLocalNotificationAt(const char* key, int id, const char* text, int repeatIndex, time_t fireTime);
    void scheduleLocalNotificationAfter(const char* key, int id, const char* text, long seconds);
    void cancelLocalNotification(const std::string& key, int id);
    int hasLocalNotification(const std::string& key, int id) const;
    void cancelAllLocalNotifications();
    void setBadgeNumber(int number);

    std::string getBundleVersion() const;
    std::string getBundleIdentifier() const;
    std::string getPlistValue(const std::string& key, const std::string& file) const;
    std::string getWritablePath() const;
    bool createDirectories(const std::string& path) const;
    bool openInstallUrl(const std::string& manifestUrl);

    void showWaitingHud(int kind, const char* label, const char* details);
    void hideWaitingHud();

    time_t getDeviceTime() const;

    // The player's answer to the install question.
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, int buttonIndex) override;

    // The calendar unit of a repeat index.
    static NSCalendarUnit repeatUnit(int repeatIndex);
    // The address that installs the package of a manifest.
    static std::string installAddress(const std::string& manifestUrl);

private:
    bool isAskingToInstall() const;
    PlatformUtilityIOS() = default;
    void schedule(const std::string& key, int id, const std::string& text, NSCalendarUnit repeat, double fireDate);
    const UILocalNotification* find(const std::string& key, int id) const;

    std::string m_pendingInstall;
};
