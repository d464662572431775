#include "LoginWiring.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyList.h"
#include "GameConfig.h"
#include "IOSPlatformManager.h"
#include "LocalSetting.h"
#include "LoginHandler.h"
#include "LoginReceivers.h"
#include "MessageDispatcher.h"
#include "NetworkAlert.h"
#include "NetworkBrokenDialog.h"
#include "NetworkReachability.h"
#include "PackageConfig.h"
#include "ResourceUpdater.h"
#include "SDKController.h"
#include "SDKProtocol.h"
#include "SDKProtocolParam.h"

namespace {

SDKProtocol* platform() { return installedSdkProtocol(); }

bool sdkEnabled() { return platform() && platform()->isSdkEnabled(); }

int localIndex(const char* key) {
    for (int i = 0; *LocalSetting::getKeyName(i); ++i)
        if (std::string(LocalSetting::getKeyName(i)) == key) return i;
    return -1;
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
    services.onResourceCheckResult = [](bool update, const std::string& url) {
        ResourceUpdater::getInstance()->onResourceCheckResult(update ? 1 : 0, url.c_str());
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
    LoginHandler::getInstance()->setServices(loginServices());
    GameConfig::getInstance()->setServices(configServices());
    registerLoginReceivers(*MessageDispatcher::getInstance());
}
