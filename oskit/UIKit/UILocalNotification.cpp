#include "UIKit/UILocalNotification.h"

const char* const UILocalNotificationDefaultSoundName = "UILocalNotificationDefaultSoundName";
const char* const NSTimeZoneDefaultName = "NSTimeZoneDefault";

bool UILocalNotification::operator==(const UILocalNotification& other) const {
    return fireDate == other.fireDate && timeZone == other.timeZone && repeatInterval == other.repeatInterval &&
           soundName == other.soundName && alertBody == other.alertBody &&
           applicationIconBadgeNumber == other.applicationIconBadgeNumber && userInfo == other.userInfo;
}
