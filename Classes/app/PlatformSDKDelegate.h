#pragma once

#include "SDKControllerDelegate.h"
#include "cocoa/CCObject.h"

// The game's receiver of platform results: each becomes a numbered notification for the pages; a
// platform login reported while the game's own scenes are shown also saves the account and asks
// for the game's login token.
class PlatformSDKDelegate : public engine::CCObject, public SDKControllerDelegate {
public:
    static PlatformSDKDelegate* getInstance();

    // Registers with the SDK controller once; a refused registration is tried again next time.
    bool registerWithController();
    bool isRegistered() const { return m_bRegistered; }

    void onLoginResult(SDKProtocolParam* param) override;
    void onLoginMessage(const std::string& message, engine::CCObject* object) override;
    void onLogout() override;
    void onPayFailed(engine::CCObject* object) override;
    void onPayResult(const std::string& message, engine::CCObject* object) override;
    void onLoginRefresh(engine::CCObject* object) override;

    void onLogoutDelayed(float dt);

private:
    PlatformSDKDelegate() = default;

    bool m_bRegistered = false;
};
