#include "InstallLinkOpener.h"

#include "InstallLinkFilter.h"
#include "OSAlertManager.h"
#include "QorvLanguage.h"
#include "UIKit/UIApplication.h"

bool InstallLinkOpener::open(const std::string& manifestUrl) {
    if (!InstallLinkFilter::fromPackageConfig().isAllowed(manifestUrl)) return false;
    // Kept until the player answered.
    InstallLinkOpener* opener = new InstallLinkOpener(manifestUrl);
    QorvLanguage* language = QorvLanguage::getInstance();
    OSAlertManager::getInstance()->showAlert(language->getText(kTitleText), language->getText(kMessageText),
                                             language->getText(kButtonText), opener,
                                             callfunc_selector(InstallLinkOpener::onConfirmed));
    return true;
}

std::string InstallLinkOpener::installUrl(const std::string& manifestUrl) {
    return "itms-services://?action=download-manifest&url=" + manifestUrl;
}

void InstallLinkOpener::onConfirmed() {
    UIApplication::sharedApplication().openURL(installUrl(m_strManifestUrl));
    release();
}
