#include "LoadingWiring.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyList.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "LoadingScene.h"
#include "LoginHandler.h"
#include "LoginWiring.h"
#include "OSAlertManager.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIApplication.h"
#include "PackageConfig.h"
#include "DamagedFileAlert.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoginPage.h"
#include "PlatformHandlerVantro.h"
#include "PlatformSDKDelegate.h"
#include "PlatformUtility.h"
#include "ServerCfgData.h"
#include "ServiceKeys.h"
#include "ResourceUpdater.h"
#include "SDKProtocol.h"
#include "SceneManager.h"
#include "platform/CCDamagedFiles.h"

using namespace engine;

namespace {

void showAlert(const std::string& title, const std::string& message, const std::string& button, CCObject* target,
               SEL_CallFunc callback) {
    OSAlertManager::getInstance()->showAlert(title, message, button, target, callback);
}

bool platformPresent() {
    SDKProtocol* platform = installedSdkProtocol();
    return platform && platform->isSdkEnabled();
}

// "package_type" of the bundle's "app_versions.plist".
std::string packageType() {
    const std::string path = NSBundle::mainBundle().pathForResource("app_versions.plist", "", "");
    const NSPropertyList plist = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    if (plist.kind() != NSPropertyList::Kind::Dictionary) return std::string();
    const NSPropertyList* value = plist.objectForKey("package_type");
    return value && value->kind() == NSPropertyList::Kind::String ? value->stringValue() : std::string();
}

// The system waiting indicator with a spinner and the step's text.
void showWaitingHud(const std::string& text) { PlatformUtility::showWaitingHud(2, text.c_str(), ""); }

ResourceUpdaterServices resourceUpdaterServices() {
    ResourceUpdaterServices services;
    services.resourcePackageUrl = [] { return PackageConfig::getInstance()->getResourcePackageUrl(); };
    services.trustedUrls = [] {
        PackageConfig* package = PackageConfig::getInstance();
        return std::vector<std::string>{package->getBaseUrl(), package->getDefaultBaseUrl(package->getPackageSource()),
                                        package->getResourcePackageUrl(), package->getResourceCheckUrl()};
    };
    services.bundleIdentifier = [] { return bundleInfoValue("CFBundleIdentifier"); };
    services.bundleVersion = [] { return bundleInfoValue("CFBundleVersion"); };
    services.packageType = packageType;
    services.showAlert = showAlert;
    services.showChoice = [](const std::string& title, const std::string& message, const std::string& cancelButton,
                             const std::string& otherButton, CCObject* target, SEL_CallFunc cancelCallback,
                             SEL_CallFunc otherCallback) {
        OSAlertManager::getInstance()->showAlert(title, message, cancelButton, otherButton, target, cancelCallback,
                                                 otherCallback);
    };
    services.quit = [] { UIApplication::sharedApplication().terminate(); };
    return services;
}

// The login page: the loading scene adds it and hands it the platform's results and the server list.
LoginPage* loginPage(CCNode* node) { return dynamic_cast<LoginPage*>(node); }

void addLoginPage(LoadingSceneServices& services) {
    services.createLoginPage = []() -> CCNode* { return LoginPage::create(); };
    services.isLoginPage = [](CCNode* node) { return loginPage(node) != nullptr; };
    services.onPlatformLoginSucceeded = [](CCNode* node) {
        if (LoginPage* page = loginPage(node)) page->onLoginSuccess();
    };
    // The waiting page the login button put up goes with the failure, as the page's own failures do.
    services.onPlatformLoginFailed = [](CCNode* node, int code, const std::string& text) {
        LoginPage* page = loginPage(node);
        if (!page) return GameServices::ui().showMessageTips(text);
        page->setMenuEnabled(true);
        page->onLoginFailed(code, text);
    };
    services.setMenuEnabled = [](CCNode* node, bool enabled) {
        if (LoginPage* page = loginPage(node)) page->setMenuEnabled(enabled);
    };
    services.refreshAccount = [](CCNode* node) {
        if (LoginPage* page = loginPage(node)) page->refreshAccount();
    };
    services.selectServer = [](CCNode* node, const ServerCfgData& server) {
        if (LoginPage* page = loginPage(node)) page->showServer(server.id);
    };
    services.refreshServerList = [](CCNode* node) {
        if (LoginPage* page = loginPage(node)) page->refreshServerListPage();
    };
}

// The platform's results and, without a platform SDK, the publisher account service.
void addPlatformAccounts(LoadingSceneServices& services) {
    services.registerPlatformDelegate = [] { PlatformSDKDelegate::getInstance()->registerWithController(); };
    services.setPublisherAccount = [](int gameId, const std::string& appKey, const std::string& baseUrl) {
        PlatformHandlerVantro* accounts = PlatformHandlerVantro::getInstance();
        accounts->setGameId(gameId);
        accounts->setAppKey(appKey);
        accounts->setBaseUrl(baseUrl);
    };
    services.publisherAppKey = CLIENT_ACCOUNT_APP_KEY;
    services.publisherBaseUrl = PackageConfig::getInstance()->getBaseUrl() + "/platform";
}

LoadingSceneServices loadingSceneServices() {
    LoadingSceneServices services;
    services.hasPlatform = platformPresent;
    services.platformId = [] { return installedSdkProtocol()->getPlatformId(); };
    services.gameId = [] { return installedSdkProtocol()->getGameId(); };
    services.platformTag = [] { return installedSdkProtocol()->getPlatformTag(); };
    services.sourceCode = [] { return installedSdkProtocol()->getSubPlatform(); };
    services.isUpdateByPlatform = [] { return installedSdkProtocol()->isVersionCheckSkipped(); };
    services.openLoginView = [] { installedSdkProtocol()->onLoginPageReady(); };
    services.initPackageConfig = [](CCObject* target, SEL_PackageConfigResult callback) {
        PackageConfig::getInstance()->initBaseUrl(target, callback);
    };
    services.packageSource = [] { return PackageConfig::getInstance()->getPackageSource(); };
    services.bundleIdentifier = [] { return bundleInfoValue("CFBundleIdentifier"); };
    services.bundleVersion = [] { return bundleInfoValue("CFBundleVersion"); };
    services.showWaitingHud = showWaitingHud;
    services.hideWaitingHud = PlatformUtility::hideWaitingHud;
    services.openInstallUrl = PlatformUtility::openInstallUrl;
    services.showAlert = showAlert;
    services.alertShown = [] { return !UIAlertView::visibleAlerts().empty(); };
    addLoginPage(services);
    addPlatformAccounts(services);
    return services;
}

}  // namespace

void installLoadingWiring() {
    CCDamagedFiles::reset();
    CCDamagedFiles::setListener([](const std::string& name) { DamagedFileAlert::getInstance()->tell(name); });
    ResourceUpdater::getInstance()->setServices(resourceUpdaterServices());
    LoadingScene::setServices(loadingSceneServices());
    SceneManager::getInstance()->registerScene("loading_scene", "LoadingScene", [] { return LoadingScene::scene(); });
}
