#ifndef CLASSES_APP_SDKCONTROLLER_H
#define CLASSES_APP_SDKCONTROLLER_H

#include "SDKControllerDelegate.h"
#include "SDKProtocol.h"

#include <memory>

// Owns the call surface to the platform and hands the back-end's results to one delegate.
class SDKController {
public:
    static SDKController* getInstance();

    SDKProtocol* getProtocol() { return m_protocol.get(); }
    // Replaces any earlier delegate (not owned).
    bool setDelegate(SDKControllerDelegate* delegate);

    virtual void onLoginResult(SDKProtocolParam* param);
    virtual void onLoginMessage(const std::string& message, engine::CCObject* object);
    virtual void onLogout();
    virtual void onPayFailed(engine::CCObject* object);
    virtual void onPayResult(const std::string& message, engine::CCObject* object);
    virtual void onLoginRefresh(engine::CCObject* object);

private:
    SDKController();

    std::unique_ptr<SDKProtocol> m_protocol;
    SDKControllerDelegate* m_delegate = nullptr;
};

#endif
