#include "LoadingWiring.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyList.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "InstallLinkOpener.h"
#include "LoadingScene.h"
#include "LoginHandler.h"
#include "LoginWiring.h"
#include "OSAlertManager.h"
#include "PackageConfig.h"
#include "PlaceholderPage.h"
#include "ResourceUpdater.h"
#include "SDKProtocol.h"
#include "SceneManager.h"
#include "platform/CCLog.h"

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

// The waiting indicator of the start-up steps: the system indicator is the native views' part;
// until it is in the build the steps wait without one.
void showWaitingHud(const std::string& text) { CCLog("waiting: %s", text.c_str()); }

ResourceUpdaterServices resourceUpdaterServices() {
    ResourceUpdaterServices services;
    services.resourcePackageUrl = [] { return PackageConfig::getInstance()->getResourcePackageUrl(); };
    services.bundleIdentifier = [] { return bundleInfoValue("CFBundleIdentifier"); };
    services.bundleVersion = [] { return bundleInfoValue("CFBundleVersion"); };
    services.packageType = packageType;
    services.showAlert = showAlert;
    return services;
}

// The login page is built apart; until it is in the build its place shows the placeholder.
void addLoginPage(LoadingSceneServices& services) {
    services.createLoginPage = []() -> CCNode* { return PlaceholderPage::create("login_page", "LoginPage"); };
    services.isLoginPage = [](CCNode* node) { return dynamic_cast<PlaceholderPage*>(node) != nullptr; };
}

LoadingSceneServices loadingSceneServices() {
    LoadingSceneServices services;
    services.hasPlatform = platformPresent;
    services.platformId = [] { return installedSdkProtocol()->getPlatformId(); };
    services.gameId = [] { return installedSdkProtocol()->getGameId(); };
    services.platformTag = [] { return installedSdkProtocol()->getPlatformTag(); };
    services.sourceCode = [] { return installedSdkProtocol()->getPlatformValue("source_code"); };
    services.isUpdateByPlatform = [] { return installedSdkProtocol()->isVersionCheckSkipped(); };
    services.openLoginView = [] { installedSdkProtocol()->showLogin(nullptr); };
    services.initPackageConfig = [](CCObject* target, SEL_PackageConfigResult callback) {
        PackageConfig::getInstance()->initBaseUrl(target, callback);
    };
    services.packageSource = [] { return PackageConfig::getInstance()->getPackageSource(); };
    services.bundleIdentifier = [] { return bundleInfoValue("CFBundleIdentifier"); };
    services.bundleVersion = [] { return bundleInfoValue("CFBundleVersion"); };
    services.showWaitingHud = showWaitingHud;
    services.openInstallUrl = [](const std::string& url) { InstallLinkOpener::open(url); };
    services.showAlert = showAlert;
    addLoginPage(services);
    return services;
}

}  // namespace

void installLoadingWiring() {
    ResourceUpdater::getInstance()->setServices(resourceUpdaterServices());
    LoadingScene::setServices(loadingSceneServices());
    SceneManager::getInstance()->registerScene("loading_scene", [] { return LoadingScene::scene(); });
}
