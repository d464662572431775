#include "PlatformUtilityIOS.h"

#include "InstallLinkFilter.h"
#include "WaitingHud.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Network/PercentEncoding.h"
#include "UIKit/UIApplication.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

PlatformUtilityIOS::DeviceClock s_clock = nullptr;

const char* const kInstallTitle = "New version";
const char* const kInstallMessage = "A new version of the game is ready. Install it now?";
const char* const kInstallCancel = "Later";
const char* const kInstallConfirm = "Install";

std::string idText(int id) { return std::to_string(id); }

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A property-list value as text: strings as they are, numbers in their own text form.
std::string textOf(const NSPropertyList* value) {
    if (!value) return "";
    if (value->kind() == NSPropertyList::Kind::String) return value->stringValue();
    if (value->isNumber()) return value->numberText();
    return "";
}

}  // namespace

PlatformUtilityIOS* PlatformUtilityIOS::getInstance() {
    static PlatformUtilityIOS instance;
    return &instance;
}

void PlatformUtilityIOS::setDeviceClock(DeviceClock clock) { s_clock = clock; }

time_t PlatformUtilityIOS::getDeviceTime() const { return s_clock ? s_clock() : ::time(nullptr); }

NSCalendarUnit PlatformUtilityIOS::repeatUnit(int repeatIndex) {
    static const NSCalendarUnit kUnits[] = {NSCalendarUnitNone,   NSDayCalendarUnit,    NSWeekdayCalendarUnit,
                                            NSMonthCalendarUnit,  NSYearCalendarUnit,   NSHourCalendarUnit,
                                            NSMinuteCalendarUnit, NSSecondCalendarUnit, NSQuarterCalendarUnit};
    return repeatIndex >= 0 && repeatIndex <= 8 ? kUnits[repeatIndex] : NSCalendarUnitNone;
}

const UILocalNotification* PlatformUtilityIOS::find(const std::string& key, int id) const {
    for (const UILocalNotification& n : UIApplication::sharedApplication().scheduledLocalNotifications()) {
        auto entry = n.userInfo.find(key);
        if (entry != n.userInfo.end() && entry->second == idText(id)) return &n;
    }
    return nullptr;
}

void PlatformUtilityIOS::schedule(const std::string& key, int id, const std::string& text, NSCalendarUnit repeat,
                                  double fireDate) {
    UILocalNotification n;
    n.fireDate = fireDate;
    n.timeZone = NSTimeZoneDefaultName;
    n.repeatInterval = repeat;
    n.soundName = UILocalNotificationDefaultSoundName;
    n.alertBody = text;
    n.applicationIconBadgeNumber = 1;
    n.userInfo[key] = idText(id);
    UIApplication::sharedApplication().scheduleLocalNotification(n);
}

void PlatformUtilityIOS::scheduleLocalNotificationAt(const char* key, int id, const char* text, int repeatIndex,
                                                     time_t fireTime) {
    if (!key || !text) return;
    const NSCalendarUnit repeat = repeatUnit(repeatIndex);
    if (const UILocalNotification* pending = find(key, id)) {
        if (pending->alertBody == text && pending->repeatInterval == repeat &&
            pending->fireDate == static_cast<double>(fireTime))
            return;
        cancelLocalNotification(key, id);
    }
    schedule(key, id, text, repeat, static_cast<double>(fireTime));
}

void PlatformUtilityIOS::scheduleLocalNotificationAfter(const char* key, int id, const char* text, long seconds) {
    if (!key || !text) return;
    cancelLocalNotification(key, id);
    schedule(key, id, text, NSCalendarUnitNone, static_cast<double>(getDeviceTime() + seconds));
}

void PlatformUtilityIOS::cancelLocalNotification(const std::string& key, int id) {
    if (const UILocalNotification* pending = find(key, id)) {
        const UILocalNotification copy = *pending;
        UIApplication::sharedApplication().cancelLocalNotification(copy);
    }
}

int PlatformUtilityIOS::hasLocalNotification(const std::string& key, int id) const { return find(key, id) ? 1 : 0; }

void PlatformUtilityIOS::cancelAllLocalNotifications() {
    UIApplication::sharedApplication().cancelAllLocalNotifications();
}

void PlatformUtilityIOS::setBadgeNumber(int number) {
    UIApplication::sharedApplication().setApplicationIconBadgeNumber(number);
}

std::string PlatformUtilityIOS::getBundleVersion() const {
    return textOf(NSBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion"));
}

std::string PlatformUtilityIOS::getBundleIdentifier() const { return NSBundle::mainBundle().bundleIdentifier(); }

std::string PlatformUtilityIOS::getPlistValue(const std::string& key, const std::string& file) const {
    if (key.empty()) return "";
    if (file.empty()) return textOf(NSBundle::mainBundle().objectForInfoDictionaryKey(key));
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos || lower(file.substr(dot + 1)) != "plist") return "";
    const std::string path = NSBundle::mainBundle().pathForResource(file, "", "");
    if (path.empty()) return "";
    const NSPropertyList dictionary = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    if (dictionary.kind() != NSPropertyList::Kind::Dictionary) return "";
    return textOf(dictionary.objectForKey(key));
}

std::string PlatformUtilityIOS::getWritablePath() const {
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath();
}

bool PlatformUtilityIOS::createDirectories(const std::string& path) const {
    return NSFileManager::defaultManager().createDirectoryAtPath(path, true);
}

std::string PlatformUtilityIOS::installAddress(const std::string& manifestUrl) {
    return "itms-services://?action=download-manifest&url=" + percentEncoded(manifestUrl);
}

bool PlatformUtilityIOS::openInstallUrl(const std::string& manifestUrl) {
    if (!InstallLinkFilter::fromPackageConfig().isAllowed(manifestUrl)) {
        engine::CCLogWarning("install link refused: %s", manifestUrl.c_str());
        return false;
    }
    // One question at a time: a newer link replaces the one asked about while that question is on
    // screen; one no longer there (taken away unanswered) is asked anew.
    const bool asking = !m_pendingInstall.empty() && isAskingToInstall();
    m_pendingInstall = manifestUrl;
    if (!asking)
        UIAlertView::show(std::make_unique<UIAlertView>(kInstallTitle, kInstallMessage, this, kInstallCancel,
                                                        std::vector<std::string>{kInstallConfirm}));
    return true;
}

bool PlatformUtilityIOS::isAskingToInstall() const {
    for (const auto& alert : UIAlertView::visibleAlerts())
        if (alert->delegate() == this) return true;
    return false;
}

void PlatformUtilityIOS::alertViewClickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    const std::string manifest = m_pendingInstall;
    m_pendingInstall.clear();
    if (buttonIndex == 1) UIApplication::sharedApplication().openURL(installAddress(manifest));
}

void PlatformUtilityIOS::showWaitingHud(int kind, const char* label, const char* details) {
    WaitingHud::getInstance()->show(kind, label, details);
}

void PlatformUtilityIOS::hideWaitingHud() { WaitingHud::getInstance()->hide(); }
