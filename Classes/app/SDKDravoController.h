#pragma once

#include "UIKit/UIViewController.h"

#include <string>

class IOSPlatformBase;
class SDKProtocolParam;

// The platform back-end's native companion: drives the platform SDK (login with the OAuth
// authorisation-code flow and the statistics reports) and reports the login to the game.
class SDKDravoController : public UIViewController {
public:
    SDKDravoController();
    ~SDKDravoController() override;

    // Starts the SDK.
    void setPlatformInstance(IOSPlatformBase* platform);

    void showLogin();
    void loginSuccess(SDKProtocolParam* param);
    void sdkLogin();
    void sdkLoginOut();
    void sdkLevel(SDKProtocolParam* param);
    // The token request for an authorisation code the SDK's login handed over.
    void requestToken(const std::string& code);
    void userIdFromNet();

    // Payment: the platform's pay page for the game's order; its result is the payment service's
    // claim, reported to the game as paid (1244) or failed (1246). The game server credits.
    void sdkPay(SDKProtocolParam* param);
    // The floating assistant, once an access token is held.
    void floatClick();
    // The platform's order id of a game order: "brelpp", the platform id and the Unix time.
    static std::string orderId(int platformId, long unixTime);
    // The Unix time in whole seconds an order's id is made with; the system's unless set.
    using Clock = long (*)();
    void setClock(Clock clock) { m_clock = clock; }
    static const char* const kPayFinish;

    const std::string& accessToken() const { return m_accessToken; }
    void setAccessToken(const std::string& token) { m_accessToken = token; }
    const std::string& userId() const { return m_userId; }
    void setUserId(const std::string& userId) { m_userId = userId; }
    const std::string& appkey() const { return m_appkey; }
    void setAppkey(const std::string& appkey) { m_appkey = appkey; }
    const std::string& serverID() const { return m_serverID; }
    void setServerID(const std::string& serverId) { m_serverID = serverId; }

    // Where the OAuth client secret is provisioned in the keychain.
    static const char* const kSecretService;
    static const char* const kSecretAccount;

private:
    IOSPlatformBase* m_handler = nullptr;  // the back-end, not owned
    std::string m_accessToken;
    std::string m_userId;
    std::string m_appkey;
    std::string m_serverID;
    bool m_observing = false;
    Clock m_clock;
};
