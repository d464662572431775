#ifndef CLASSES_APP_SDKPROTOCOLIOS_H
#define CLASSES_APP_SDKPROTOCOLIOS_H

#include "IOSPlatformDelegate.h"
#include "SDKProtocol.h"

// Forwards every call to the back-end of the platform manager.
class SDKProtocolIOS : public SDKProtocol {
public:
    explicit SDKProtocolIOS(SDKController* owner) : SDKProtocol(owner) {}

    // Stores the manager and takes its current back-end; null leaves no back-end.
    void setPlatformDelegate(IOSPlatformDelegate* delegate);

    bool isSdkEnabled() override;
    int getPlatformId() override;
    int getGameId() override;
    std::string getPlatformTag() override;
    std::string getLoginState() override;
    std::string getPassword() override;
    std::string getUuid() override;
    bool isLoggedIn() override;
    bool isPlatformPageAvailable() override;
    void openPlatformPage() override;
    bool isVersionCheckSkipped() override;
    std::string getSubPlatform() override;
    float getCurrencyRate() override;
    void setOptionFlag(bool value) override;
    bool getOptionFlag() override;
    int showLogin(SDKProtocolParam* param) override;
    int loginSuccess(SDKProtocolParam* param) override;
    int logout() override;
    int pay(SDKProtocolParam* param) override;
    int notifyPlatform(SDKProtocolParam* param) override;
    bool isExtraOptionEnabled() override;
    int queryPlatform() override;
    bool isFeatureSupported(int feature) override;
    int requestAction(int action, SDKProtocolParam* param) override;
    int shareByPlatform(int kind, SDKProtocolParam* param) override;
    int shareByPlatformAlt(int kind, SDKProtocolParam* param) override;
    int requestActionAlt(int action, SDKProtocolParam* param) override;
    std::string getPlatformValue(const std::string& key) override;
    void onEnterForeground() override;
    void onEnterBackground() override;
    void onLoginPageReady() override;
    int platformCommandA(SDKProtocolParam* param) override;
    int platformCommandB(SDKProtocolParam* param) override;
    int platformCommandC(SDKProtocolParam* param) override;
    int platformQuery() override;
    void platformNotice() override;
    void setServerInfo(int serverId, const std::string& serverName) override;
    int onGameEvent(const std::string& name, SDKProtocolParam* param) override;

private:
    IOSPlatformDelegate* m_platformDelegate = nullptr;
    IOSPlatformBase* m_platform = nullptr;
};

#endif
