#ifndef CLASSES_APP_SDKCONTROLLERDELEGATE_H
#define CLASSES_APP_SDKCONTROLLERDELEGATE_H

#include "SDKProtocolParam.h"

#include <string>

// Receives the platform back-end's results.
class SDKControllerDelegate {
public:
    virtual ~SDKControllerDelegate() {}
    virtual void onLoginResult(SDKProtocolParam* param) = 0;
    virtual void onLoginMessage(const std::string& message, engine::CCObject* object) = 0;
    virtual void onLogout() = 0;
    virtual void onPayFailed(engine::CCObject* object) = 0;
    virtual void onPayResult(const std::string& message, engine::CCObject* object) = 0;
    virtual void onLoginRefresh(engine::CCObject* object) = 0;
};

#endif
