#pragma once

#include <map>
#include <string>

// The calendar units a local notification repeats by; 0 means it does not repeat.
enum NSCalendarUnit {
    NSCalendarUnitNone = 0,
    NSYearCalendarUnit = 1 << 2,
    NSMonthCalendarUnit = 1 << 3,
    NSDayCalendarUnit = 1 << 4,
    NSHourCalendarUnit = 1 << 5,
    NSMinuteCalendarUnit = 1 << 6,
    NSSecondCalendarUnit = 1 << 7,
    NSWeekdayCalendarUnit = 1 << 9,
    NSQuarterCalendarUnit = 1 << 11,
};

extern const char* const UILocalNotificationDefaultSoundName;
// The time-zone name that stands for the system's default time zone.
extern const char* const NSTimeZoneDefaultName;

// A reminder the system shows at its fire date, with or without the app running.
struct UILocalNotification {
    // Unix seconds.
    double fireDate = 0;
    std::string timeZone;
    NSCalendarUnit repeatInterval = NSCalendarUnitNone;
    std::string soundName;
    std::string alertBody;
    int applicationIconBadgeNumber = 0;
    std::map<std::string, std::string> userInfo;

    bool operator==(const UILocalNotification& other) const;
};
