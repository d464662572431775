#include "SDKController.h"

#include "SDKProtocolIOS.h"

SDKController* SDKController::getInstance() {
    static SDKController instance;
    return &instance;
}

SDKController::SDKController() : m_protocol(new SDKProtocolIOS(this)) {}

bool SDKController::setDelegate(SDKControllerDelegate* delegate) {
    m_delegate = delegate;
    if (m_protocol == nullptr) m_protocol.reset(new SDKProtocolIOS(this));
    return true;
}

void SDKController::onLoginResult(SDKProtocolParam* param) {
    if (m_delegate != nullptr) m_delegate->onLoginResult(param);
}

void SDKController::onLoginMessage(const std::string& message, engine::CCObject* object) {
    if (m_delegate != nullptr) m_delegate->onLoginMessage(message, object);
}

void SDKController::onLogout() {
    if (m_delegate != nullptr) m_delegate->onLogout();
}

void SDKController::onPayFailed(engine::CCObject* object) {
    if (m_delegate != nullptr) m_delegate->onPayFailed(object);
}

void SDKController::onPayResult(const std::string& message, engine::CCObject* object) {
    if (m_delegate != nullptr) m_delegate->onPayResult(message, object);
}

void SDKController::onLoginRefresh(engine::CCObject* object) {
    if (m_delegate != nullptr) m_delegate->onLoginRefresh(object);
}
