#include "LoginWiring.h"

#include "Notification.h"
#include "NotificationIds.h"
#include "ServiceKeys.h"
#include "GameCommonUi.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyList.h"
#include "GameConfig.h"
#include "GameServerDirectory.h"
#include "GameServices.h"
#include "IOSPlatformManager.h"
#include "LocalSetting.h"
#include "LoginHandler.h"
#include "LoginReceivers.h"
#include "MessageDispatcher.h"
#include "NetworkAlert.h"
#include "NetworkBrokenDialog.h"
#include "LocalNotificationManager.h"
#include "NotificationManager.h"
#include "NetworkReachability.h"
#include "OSAlertManager.h"
#include "PackageConfig.h"
#include "PlatformUtility.h"
#include "QorvLanguage.h"
#include "ResourceUpdater.h"
#include "SDKController.h"
#include "SDKProtocol.h"
#include "SDKProtocolParam.h"
#include "SettingDataManager.h"
#include "WaittingPage.h"
#include "base/net/NetManager.h"
#include "cocoa/CCString.h"

namespace {

// The waiting indicator with a text line.
const int kWaitingHudWithText = 2;
// The role-creation scene, opened once its picture is loaded.
const char kRoleCreationImage[] = "ui_select_hero.png";

SDKProtocol* platform() { return installedSdkProtocol(); }

bool sdkEnabled() { return platform() && platform()->isSdkEnabled(); }

void startRoleCreation() {
    WaittingPage* wait = WaittingPage::getInstance();
    if (!wait) return;
    wait->addImageFile(engine::CCString::create(kRoleCreationImage));
    wait->startLoading<kOpenRoleCreation>();
}

int localIndex(const char* key) {
    for (int i = 0; *LocalSetting::getKeyName(i); ++i)
        if (std::string(LocalSetting::getKeyName(i)) == key) return i;
    return -1;
}

// The platform SDK's account, for the login page of a build that has one.
void addPlatformAccount(LoginServices& services) {
    services.isPlatformLoggedIn = [] { return platform() && platform()->isLoggedIn(); };
    services.platformLoginState = [] { return platform() ? platform()->getLoginState() : std::string(); };
    services.platformUuid = [] { return platform() ? platform()->getUuid() : std::string(); };
    services.platformPassword = [] { return platform() ? platform()->getPassword() : std::string(); };
    services.platformId = [] { return platform() ? platform()->getPlatformId() : LoginHandler::kDefaultPlatformId; };
    services.showPlatformLogin = [](const std::string& key, const std::string& value) {
        if (!platform()) return -1;
        SDKProtocolParam* param = SDKProtocolParam::create();
        param->setParam(key, value);
        return platform()->showLogin(param);
    };
    services.platformLogout = [] {
        if (platform()) platform()->logout();
    };
    services.setPlatformServerInfo = [](int id, const std::string& name) {
        if (platform()) platform()->setServerInfo(id, name);
    };
}

LoginServices loginServices() {
    PackageConfig* package = PackageConfig::getInstance();
    LoginServices services;
    services.serverListUrl = [package] { return package->getServerListUrl(); };
    services.startupPageUrl = [package] { return package->getStartupPageUrl(); };
    services.versionCheckUrl = [package] { return package->getVersionCheckUrl(); };
    services.resourceCheckUrl = [package] { return package->getResourceCheckUrl(); };
    services.userType = [package] { return package->getUserType(); };
    services.packageSource = [package] { return package->getPackageSource(); };
    services.bundleVersion = [] { return bundleInfoValue("CFBundleVersion"); };
    services.bundleIdentifier = [] { return bundleInfoValue("CFBundleIdentifier"); };
    services.isSdkEnabled = sdkEnabled;
    services.subPlatform = [] { return platform() ? platform()->getSubPlatform() : std::string(); };
    services.platformValue = [](const std::string& key) {
        return platform() ? platform()->getPlatformValue(key) : std::string();
    };
    services.loginSuccess = [](const std::map<std::string, std::string>& values) {
        if (!platform()) return;
        SDKProtocolParam* param = SDKProtocolParam::create();
        for (const auto& value : values) param->setParam(value.first, value.second);
        platform()->loginSuccess(param);
    };
    services.isNetworkAvailable = isNetworkAvailable;
    services.showNetworkUnavailableAlert = showNetworkUnavailableAlert;
    services.showNetworkBroken = [](uint32_t connectionId) { NetworkBrokenDialog::show(connectionId); };
    services.startRoleCreation = startRoleCreation;
    services.showConfirm = [](int textId) {
        GameServices::ui().showConfirmDialog(QorvLanguage::getInstance()->getText(textId));
    };
    services.onResourceCheckResult = [](bool update, const std::string& url) {
        ResourceUpdater::getInstance()->onResourceCheckResult(update ? 1 : 0, url.c_str());
    };
    addPlatformAccount(services);
    services.showWaitingHud = [](int textId) {
        PlatformUtility::showWaitingHud(kWaitingHudWithText, QorvLanguage::getInstance()->getText(textId).c_str(),
                                        nullptr);
    };
    services.hideWaitingHud = PlatformUtility::hideWaitingHud;
    services.scheduleActivityReminders = [] { LocalNotificationManager::getInstance()->scheduleActivityReminders(); };
    services.showAlert = [](const std::string& title, const std::string& message, const std::string& button,
                            engine::CCObject* target, engine::SEL_CallFunc callback) {
        OSAlertManager::getInstance()->showAlert(title, message, button, target, callback);
    };
    return services;
}

GameConfigServices configServices() {
    GameConfigServices services;
    services.getPlatformId = [] { return LoginHandler::getInstance()->getPlatformId(); };
    services.pullServerList = [](int id) { LoginHandler::getInstance()->requestServerList(id); };
    services.pullStartupPage = [](int id) { LoginHandler::getInstance()->requestStartupPage(id); };
    services.getLocalInteger = [](const char* key) {
        const int index = localIndex(key);
        return index < 0 ? 0 : LocalSetting::getInteger(index);
    };
    services.setLocalInteger = [](const char* key, int value) {
        const int index = localIndex(key);
        if (index >= 0) LocalSetting::setInteger(index, value);
    };
    services.flushLocalSettings = LocalSetting::flush;
    services.getDefaultLoginUrl = [] { return PackageConfig::getInstance()->getDefaultLoginUrl(); };
    services.serverListLoaded = [] { Notification::post<kServerListLoaded>(); };
    return services;
}

}  // namespace

SDKProtocol* installedSdkProtocol() {
    if (!IOSPlatformManager::getInstance()->getPlatform()) return nullptr;
    return SDKController::getInstance()->getProtocol();
}

std::string bundleInfoValue(const char* key) {
    const NSPropertyList* value = NSBundle::mainBundle().objectForInfoDictionaryKey(key);
    return value ? value->stringValue() : std::string();
}

void installLoginWiring() {
    setNetworkReachabilityCheck(isNetworkReachable);
    GameServices::setUi(GameCommonUi::getInstance());
    LocalSetting::setSoundSwitches(SettingDataManager::getInstance());
    LoginHandler::getInstance()->setServices(loginServices());
    GameConfig::getInstance()->setServices(configServices());
    MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
    dispatcher->setConnection(NetManager::getInstance());
    dispatcher->setServerDirectory(GameServerDirectory::getInstance());
    dispatcher->setConnectionObserver(LoginHandler::getInstance());
    dispatcher->setFrameKey(CLIENT_FRAME_KEY);
    registerLoginReceivers(*dispatcher);
}
