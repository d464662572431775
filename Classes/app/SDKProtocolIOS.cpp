#include "SDKProtocolIOS.h"

#include "IOSPlatformBase.h"

void SDKProtocolIOS::setPlatformDelegate(IOSPlatformDelegate* delegate) {
    m_platformDelegate = delegate;
    m_platform = delegate != nullptr ? delegate->getPlatform() : nullptr;
}

bool SDKProtocolIOS::isSdkEnabled() { return m_platform->isSdkEnabled(); }

int SDKProtocolIOS::getPlatformId() { return m_platform->getPlatformId(); }

int SDKProtocolIOS::getGameId() { return m_platform->getGameId(); }

std::string SDKProtocolIOS::getPlatformTag() { return m_platform->getPlatformTag(); }

std::string SDKProtocolIOS::getLoginState() { return m_platform->getLoginState(); }

std::string SDKProtocolIOS::getPassword() { return m_platform->getPassword(); }

std::string SDKProtocolIOS::getUuid() { return m_platform->getUuid(); }

bool SDKProtocolIOS::isLoggedIn() { return m_platform->isLoggedIn(); }

bool SDKProtocolIOS::isPlatformPageAvailable() { return m_platform->isPlatformPageAvailable(); }

void SDKProtocolIOS::openPlatformPage() { return m_platform->openPlatformPage(); }

bool SDKProtocolIOS::isVersionCheckSkipped() { return m_platform->isVersionCheckSkipped(); }

std::string SDKProtocolIOS::getSubPlatform() { return m_platform->getSubPlatform(); }

float SDKProtocolIOS::getCurrencyRate() { return m_platform->getCurrencyRate(); }

void SDKProtocolIOS::setOptionFlag(bool value) { return m_platform->setOptionFlag(value); }

bool SDKProtocolIOS::getOptionFlag() { return m_platform->getOptionFlag(); }

int SDKProtocolIOS::showLogin(SDKProtocolParam* param) { return m_platform->showLogin(param); }

int SDKProtocolIOS::loginSuccess(SDKProtocolParam* param) { return m_platform->loginSuccess(param); }

int SDKProtocolIOS::logout() { return m_platform->logout(); }

int SDKProtocolIOS::pay(SDKProtocolParam* param) { return m_platform->pay(param); }

int SDKProtocolIOS::notifyPlatform(SDKProtocolParam* param) { return m_platform->notifyPlatform(param); }

bool SDKProtocolIOS::isExtraOptionEnabled() { return m_platform->isExtraOptionEnabled(); }

int SDKProtocolIOS::queryPlatform() { return m_platform->queryPlatform(); }

bool SDKProtocolIOS::isFeatureSupported(int feature) { return m_platform->isFeatureSupported(feature); }

int SDKProtocolIOS::requestAction(int action, SDKProtocolParam* param) {
    return m_platform->requestAction(action, param);
}

int SDKProtocolIOS::shareByPlatform(int kind, SDKProtocolParam* param) {
    return m_platform->shareByPlatform(kind, param);
}

int SDKProtocolIOS::shareByPlatformAlt(int kind, SDKProtocolParam* param) {
    return m_platform->shareByPlatformAlt(kind, param);
}

int SDKProtocolIOS::requestActionAlt(int action, SDKProtocolParam* param) {
    return m_platform->requestActionAlt(action, param);
}

std::string SDKProtocolIOS::getPlatformValue(const std::string& key) { return m_platform->getPlatformValue(key); }

void SDKProtocolIOS::onEnterForeground() { return m_platform->onEnterForeground(); }

void SDKProtocolIOS::onEnterBackground() { return m_platform->onEnterBackground(); }

void SDKProtocolIOS::onLoginPageReady() { return m_platform->onLoginPageReady(); }

int SDKProtocolIOS::platformCommandA(SDKProtocolParam* param) { return m_platform->platformCommandA(param); }

int SDKProtocolIOS::platformCommandB(SDKProtocolParam* param) { return m_platform->platformCommandB(param); }

int SDKProtocolIOS::platformCommandC(SDKProtocolParam* param) { return m_platform->platformCommandC(param); }

int SDKProtocolIOS::platformQuery() { return m_platform->platformQuery(); }

void SDKProtocolIOS::platformNotice() { return m_platform->platformNotice(); }

void SDKProtocolIOS::setServerInfo(int serverId, const std::string& serverName) {
    return m_platform->setServerInfo(serverId, serverName);
}

int SDKProtocolIOS::onGameEvent(const std::string& name, SDKProtocolParam* param) {
    return m_platform->onGameEvent(name, param);
}
