#pragma once

#include "IPlatformBridge.h"

// What the game state and the pages ask of the app shell: the iOS platform adapter's SDK when the
// build has one, the package configuration, the bundle and the local reminders.
class PlatformBridge : public IPlatformBridge {
public:
    static PlatformBridge* getInstance();

    int getPlatformKind() override;
    // Nothing without a platform SDK.
    void onGameEvent(const std::string& name, const std::map<std::string, std::string>& params) override;
    bool areRemindersScheduled() override;
    void scheduleActivityReminders() override;
    bool isSdkEnabled() override;
    float getCurrencyRate() override;
    int getPackageSource() override;
    std::string getBundleIdentifier() override;
    bool isAlternativeEdition() override;
    std::string getConfigValue(const std::string& name) override;
    bool isCommunityEnabled() override;
    void openCommunity() override;
};
