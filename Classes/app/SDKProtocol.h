#ifndef CLASSES_APP_SDKPROTOCOL_H
#define CLASSES_APP_SDKPROTOCOL_H

#include "SDKProtocolParam.h"

#include <string>

class SDKController;

// The game's fixed call surface to the platform back-end.
class SDKProtocol {
public:
    explicit SDKProtocol(SDKController* owner) : m_owner(owner) {}
    virtual ~SDKProtocol() {}

    virtual bool isSdkEnabled() = 0;
    virtual int getPlatformId() = 0;
    virtual int getGameId() = 0;
    virtual std::string getPlatformTag() = 0;
    virtual std::string getLoginState() = 0;
    virtual std::string getPassword() = 0;
    virtual std::string getUuid() = 0;
    virtual bool isLoggedIn() = 0;
    virtual bool isPlatformPageAvailable() = 0;
    virtual void openPlatformPage() = 0;
    virtual bool isVersionCheckSkipped() = 0;
    virtual std::string getSubPlatform() = 0;
    virtual float getCurrencyRate() = 0;
    virtual void setOptionFlag(bool value) = 0;
    virtual bool getOptionFlag() = 0;
    virtual int showLogin(SDKProtocolParam* param) = 0;
    virtual int loginSuccess(SDKProtocolParam* param) = 0;
    virtual int logout() = 0;
    virtual int pay(SDKProtocolParam* param) = 0;
    virtual int notifyPlatform(SDKProtocolParam* param) = 0;
    virtual bool isExtraOptionEnabled() = 0;
    virtual int queryPlatform() = 0;
    virtual bool isFeatureSupported(int feature) = 0;
    virtual int requestAction(int action, SDKProtocolParam* param) = 0;
    virtual int shareByPlatform(int kind, SDKProtocolParam* param) = 0;
    virtual int shareByPlatformAlt(int kind, SDKProtocolParam* param) = 0;
    virtual int requestActionAlt(int action, SDKProtocolParam* param) = 0;
    virtual std::string getPlatformValue(const std::string& key) = 0;
    virtual void onEnterForeground() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onLoginPageReady() = 0;
    virtual int platformCommandA(SDKProtocolParam* param) = 0;
    virtual int platformCommandB(SDKProtocolParam* param) = 0;
    virtual int platformCommandC(SDKProtocolParam* param) = 0;
    virtual int platformQuery() = 0;
    virtual void platformNotice() = 0;
    virtual void setServerInfo(int serverId, const std::string& serverName) = 0;
    virtual int onGameEvent(const std::string& name, SDKProtocolParam* param) = 0;

protected:
    SDKController* m_owner;
};

#endif
