#include "PlatformBridge.h"

#include "LocalNotificationManager.h"
#include "LoginWiring.h"
#include "PackageConfig.h"
#include "SDKProtocol.h"
#include "SDKProtocolParam.h"
#include "ServiceKeys.h"

namespace {

const int kIosPlatform = 1;

SDKProtocol* sdk() { return installedSdkProtocol(); }

}  // namespace

PlatformBridge* PlatformBridge::getInstance() {
    static PlatformBridge instance;
    return &instance;
}

int PlatformBridge::getPlatformKind() { return kIosPlatform; }

void PlatformBridge::onGameEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    if (!sdk()) return;
    SDKProtocolParam* param = SDKProtocolParam::create();
    for (const auto& each : params) param->setParam(each.first, each.second);
    sdk()->onGameEvent(name, param);
}

bool PlatformBridge::areRemindersScheduled() {
    return LocalNotificationManager::getInstance()->hasScheduledActivityReminders();
}

void PlatformBridge::scheduleActivityReminders() {
    LocalNotificationManager::getInstance()->scheduleActivityReminders();
}

bool PlatformBridge::isSdkEnabled() { return sdk() && sdk()->isSdkEnabled(); }

float PlatformBridge::getCurrencyRate() { return sdk() ? sdk()->getCurrencyRate() : 0; }

int PlatformBridge::getPackageSource() { return PackageConfig::getInstance()->getPackageSource(); }

std::string PlatformBridge::getBundleIdentifier() { return bundleInfoValue("CFBundleIdentifier"); }

bool PlatformBridge::isAlternativeEdition() { return getBundleIdentifier() == CLIENT_ALTERNATIVE_EDITION_ID; }

std::string PlatformBridge::getConfigValue(const std::string& name) {
    return sdk() ? sdk()->getPlatformValue(name) : std::string();
}

bool PlatformBridge::isCommunityEnabled() { return sdk() && sdk()->isPlatformPageAvailable(); }

void PlatformBridge::openCommunity() {
    if (sdk()) sdk()->openPlatformPage();
}
