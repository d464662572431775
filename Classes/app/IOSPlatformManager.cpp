#include "IOSPlatformManager.h"

#include "IOSPlatformNative.h"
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

// A build that installs no back-end gets the native one the first time anybody asks; it is held
// as an installed one, so that the SDK protocol forwards to it.
IOSPlatformBase* IOSPlatformManager::getPlatform() {
    if (!m_platform) {
        IOSPlatformNative* native = new IOSPlatformNative();
        if (!native->init()) {
            delete native;
            return nullptr;
        }
        setPlatform(native);
    }
    return m_platform.get();
}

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
