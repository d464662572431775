#pragma once

#include "IOSAppControllerDelegate.h"
#include "IOSPlatformBase.h"

// The back-end of a build without a publishing platform's SDK: the game runs its own account flow
// against the publisher's account service, so this back-end only states who it is.
class IOSPlatformNative : public IOSPlatformBase, public IOSAppControllerDelegate {
public:
    static constexpr int kPlatformId = 100;
    static constexpr int kGameId = 1;

    bool init() override;
    void initSdk() override {}
    std::string getPlatformValue(const std::string&) override { return std::string(); }

    void onLaunchOptions(const LaunchOptions&) override {}
    bool handleOpenURL(const std::string&) override { return true; }
};
