#include "IOSPlatformDravo.h"

#include "PackageConfig.h"
#include "Payment/SMSSender.h"
#include "Payment/UPPayPlugin.h"
#include "SDKDravoController.h"
#include "TulmCommonApi.h"
#include "TulmSdk.h"
#include "platform/CCLog.h"

IOSPlatformDravo::IOSPlatformDravo() = default;

IOSPlatformDravo::~IOSPlatformDravo() = default;

void IOSPlatformDravo::initSdk() {
    TulmCommonApi::sharedInstance()->setBaseUrl(platformBaseUrl(PackageConfig::getInstance()->getBaseUrl()));
    // The payment services' ends in the demo world, beside the platform.
    UPPayPlugin::setServiceURL(PackageConfig::getInstance()->getBaseUrl() + "/tulm/unionpay/settle");
    SMSSender::setGatewayURL(PackageConfig::getInstance()->getBaseUrl() + "/tulm/sms/gateway");
    m_controller = std::make_unique<SDKDravoController>();
    m_controller->setPlatformInstance(this);
}

int IOSPlatformDravo::showLogin(SDKProtocolParam*) {
    if (m_controller) m_controller->showLogin();
    return 0;
}

int IOSPlatformDravo::pay(SDKProtocolParam* param) {
    if (m_controller) m_controller->sdkPay(param);
    return 0;
}

int IOSPlatformDravo::loginSuccess(SDKProtocolParam* param) {
    if (m_controller) m_controller->loginSuccess(param);
    return 0;
}

void IOSPlatformDravo::onEnterForeground() {
    if (m_controller) m_controller->sdkLogin();
    engine::CCLog("fore");
}

void IOSPlatformDravo::onEnterBackground() {
    if (m_controller) m_controller->sdkLoginOut();
    engine::CCLog("back");
}

void IOSPlatformDravo::onLoginPageReady() {
    if (m_controller) m_controller->showLogin();
}

int IOSPlatformDravo::onGameEvent(const std::string& name, SDKProtocolParam* param) {
    if (name == "LevelUpdate" && m_controller) m_controller->sdkLevel(param);
    return 0;
}

bool IOSPlatformDravo::handleOpenURL(const std::string& url) {
    TulmSdk::handleOpenurl(url);
    return true;
}
