#include "RechargePlatform.h"

#include "LoginWiring.h"
#include "SDKProtocol.h"
#include "SDKProtocolParam.h"

RechargePlatform* RechargePlatform::getInstance() {
    static RechargePlatform instance;
    return &instance;
}

int RechargePlatform::getPlatformType() {
    SDKProtocol* protocol = installedSdkProtocol();
    return protocol && protocol->isSdkEnabled() ? 1 : 0;
}

int RechargePlatform::getPlatformId() {
    SDKProtocol* protocol = installedSdkProtocol();
    return protocol ? protocol->getPlatformId() : 0;
}

float RechargePlatform::getExchangeRate() {
    SDKProtocol* protocol = installedSdkProtocol();
    return protocol ? protocol->getCurrencyRate() : 0.0f;
}

int RechargePlatform::pay(const std::map<std::string, std::string>& params) {
    SDKProtocol* protocol = installedSdkProtocol();
    if (!protocol) return -1;
    SDKProtocolParam* param = SDKProtocolParam::create();
    for (const auto& entry : params) param->setParam(entry.first, entry.second);
    return protocol->pay(param);
}

std::string RechargePlatform::getParam(engine::CCObject* params, const std::string& key) {
    auto* map = dynamic_cast<SDKProtocolParam*>(params);
    return map ? map->getParam(key) : std::string();
}
