#ifndef CLASSES_APP_IOSPLATFORMBASE_H
#define CLASSES_APP_IOSPLATFORMBASE_H

#include "SDKProtocolParam.h"

#include <string>

// A platform back-end: account and payment state and operations with their defaults.
class IOSPlatformBase {
public:
    IOSPlatformBase() = default;
    virtual ~IOSPlatformBase() {}

    virtual bool init();
    virtual bool isSdkEnabled() { return m_sdkEnabled; }
    virtual int getPlatformId() { return m_platformId; }
    virtual int getGameId() { return m_gameId; }
    virtual const std::string& getPlatformTag() { return m_platformTag; }
    virtual const std::string& getLoginState() { return m_loginState; }
    virtual const std::string& getPassword() { return m_password; }
    virtual const std::string& getUuid() { return m_uuid; }
    virtual bool isLoggedIn() { return m_loggedIn; }
    virtual bool isPlatformPageAvailable() { return m_platformPageAvailable; }
    virtual bool isExtraOptionEnabled() { return m_extraOption; }
    // The same answer for every feature.
    virtual bool isFeatureSupported(int) { return m_featureFlag; }
    virtual int requestAction(int, SDKProtocolParam*) { return -1; }
    virtual int shareByPlatform(int, SDKProtocolParam*) { return -1; }
    virtual int shareByPlatformAlt(int, SDKProtocolParam*) { return -1; }
    virtual int requestActionAlt(int, SDKProtocolParam*) { return -1; }
    virtual std::string getPlatformValue(const std::string&) { return std::string(); }
    virtual void setOptionFlag(bool value) { m_optionFlag = value; }
    virtual bool getOptionFlag() { return m_optionFlag; }
    virtual void initSdk() = 0;
    virtual void openPlatformPage() {}
    virtual bool isVersionCheckSkipped() { return m_versionCheckSkipped; }
    virtual std::string getSubPlatform() { return m_subPlatform; }
    virtual float getCurrencyRate() { return m_currencyRate; }
    virtual int showLogin(SDKProtocolParam*) { return -1; }
    virtual int loginSuccess(SDKProtocolParam*) { return 0; }
    virtual int logout() { return -1; }
    virtual int pay(SDKProtocolParam*) { return -1; }
    virtual int notifyPlatform(SDKProtocolParam*) { return 0; }
    virtual int queryPlatform() { return -1; }
    virtual void onEnterForeground() {}
    virtual void onEnterBackground() {}
    virtual void onLoginPageReady() {}
    virtual int platformCommandA(SDKProtocolParam*) { return -1; }
    virtual int platformCommandB(SDKProtocolParam*) { return -1; }
    virtual int platformCommandC(SDKProtocolParam*) { return -1; }
    virtual int platformQuery() { return 0; }
    virtual void platformNotice() {}
    virtual void setServerInfo(int, const std::string&) {}
    virtual int onGameEvent(const std::string&, SDKProtocolParam*) { return 0; }

    // What a back-end learns from its platform; the sub-platform and the feature answer keep
    // their construction values.
    void setSdkEnabled(bool enabled) { m_sdkEnabled = enabled; }
    void setPlatformId(int platformId) { m_platformId = platformId; }
    void setGameId(int gameId) { m_gameId = gameId; }
    void setPlatformTag(const std::string& tag) { m_platformTag = tag; }
    void setLoginState(const std::string& state) { m_loginState = state; }
    void setPassword(const std::string& password) { m_password = password; }
    void setUuid(const std::string& uuid) { m_uuid = uuid; }
    void setLoggedIn(bool loggedIn) { m_loggedIn = loggedIn; }
    void setPlatformPageAvailable(bool available) { m_platformPageAvailable = available; }
    void setExtraOption(bool enabled) { m_extraOption = enabled; }
    void setVersionCheckSkipped(bool skipped) { m_versionCheckSkipped = skipped; }

protected:
    bool m_sdkEnabled = true;
    int m_platformId = 0;
    int m_gameId = 0;
    std::string m_platformTag;
    std::string m_subPlatform;
    std::string m_loginState;
    std::string m_password;
    std::string m_uuid;
    float m_currencyRate = 10.0f;
    bool m_loggedIn = false;
    bool m_platformPageAvailable = false;
    bool m_extraOption = false;
    bool m_optionFlag = true;
    bool m_featureFlag = false;
    bool m_versionCheckSkipped = false;
};

#endif
