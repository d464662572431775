#pragma once

#include <map>
#include <string>

// What the receivers need of the app shell: the platform adapter and the local reminders.
class IPlatformBridge {
public:
    virtual ~IPlatformBridge() = default;
    // 1 for the iOS platform adapter.
    virtual int getPlatformKind() = 0;
    virtual void onGameEvent(const std::string& name, const std::map<std::string, std::string>& params) = 0;
    virtual bool areRemindersScheduled() = 0;
    virtual void scheduleActivityReminders() = 0;
    // Mail: the platform SDK's build flag and its currency rate, for the amounts of recharge mails;
    // a bridge without an SDK has neither.
    virtual bool isSdkEnabled() { return false; }
    virtual float getCurrencyRate() { return 0; }
    // Settings: the distribution package source (0 to 3), the app's bundle identifier, a platform
    // setting by name ("" when unset) and the platform's community page.
    virtual int getPackageSource() { return 0; }
    virtual std::string getBundleIdentifier() { return std::string(); }
    // The app is the alternative edition: its bundle identifier is the one the build names.
    virtual bool isAlternativeEdition() { return false; }
    virtual std::string getConfigValue(const std::string&) { return std::string(); }
    virtual bool isCommunityEnabled() { return false; }
    virtual void openCommunity() {}
};
