#include "IOSPlatformManager.h"

#include "SDKController.h"
#include "SDKProtocolIOS.h"

IOSPlatformManager* IOSPlatformManager::getInstance() {
    static IOSPlatformManager instance;
    return &instance;
}

bool IOSPlatformManager::setPlatform(IOSPlatformBase* platform) {
    SDKProtocolIOS* protocol = dynamic_cast<SDKProtocolIOS*>(SDKController::getInstance()->getProtocol());
    m_platform.reset(platform);
    if (protocol != nullptr) protocol->setPlatformDelegate(this);
    return true;
}

IOSPlatformBase* IOSPlatformManager::getPlatform() { return m_platform.get(); }

IOSAppControllerDelegate* IOSPlatformManager::appControllerDelegate() const {
    return dynamic_cast<IOSAppControllerDelegate*>(m_platform.get());
}

void IOSPlatformManager::onLaunchOptions(const IOSAppControllerDelegate::LaunchOptions& options) {
    IOSAppControllerDelegate* delegate = appControllerDelegate();
    if (delegate != nullptr) delegate->onLaunchOptions(options);
}

bool IOSPlatformManager::handleOpenURL(const std::string& url) {
    IOSAppControllerDelegate* delegate = appControllerDelegate();
    return delegate != nullptr ? delegate->handleOpenURL(url) : true;
}
