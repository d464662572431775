#pragma once

#include "IOSAppControllerDelegate.h"
#include "IOSPlatformBase.h"

#include <memory>
#include <string>

class SDKDravoController;

// The back-end of a build with the publishing platform's SDK: logs the player in with a platform
// account and reports the statistics.
class IOSPlatformDravo : public IOSPlatformBase, public IOSAppControllerDelegate {
public:
    IOSPlatformDravo();
    ~IOSPlatformDravo() override;

    bool init() override { return IOSPlatformBase::init(); }
    std::string getPlatformValue(const std::string&) override { return std::string(); }
    void setOptionFlag(bool) override {}
    void initSdk() override;
    void openPlatformPage() override {}
    int showLogin(SDKProtocolParam* param) override;
    int loginSuccess(SDKProtocolParam* param) override;
    int logout() override { return 0; }
    int pay(SDKProtocolParam* param) override;
    void onEnterForeground() override;
    void onEnterBackground() override;
    void onLoginPageReady() override;
    int onGameEvent(const std::string& name, SDKProtocolParam* param) override;

    void onLaunchOptions(const LaunchOptions&) override {}
    bool handleOpenURL(const std::string& url) override;

    SDKDravoController* controller() const { return m_controller.get(); }
    // The platform's web service sits below the package's web base.
    static std::string platformBaseUrl(const std::string& webBase) { return webBase + "/tulm/"; }

private:
    std::unique_ptr<SDKDravoController> m_controller;
};
