#include "SocialSharePlatform.h"

#include "LoginWiring.h"
#include "PackageConfig.h"
#include "SDKProtocol.h"
#include "SDKProtocolParam.h"

namespace {

const int kShareFeature = 2;

SDKProtocolParam* paramsOf(const ISharePlatform::Params& params) {
    SDKProtocolParam* param = SDKProtocolParam::create();
    for (const auto& entry : params) param->setParam(entry.first, entry.second);
    return param;
}

}  // namespace

SocialSharePlatform* SocialSharePlatform::getInstance() {
    static SocialSharePlatform platform;
    return &platform;
}

std::string SocialSharePlatform::getWebBaseUrl() {
    PackageConfig* config = PackageConfig::getInstance();
    return config->getDefaultBaseUrl(config->getPackageSource());
}

bool SocialSharePlatform::isShareAvailable() {
    SDKProtocol* sdk = installedSdkProtocol();
    return sdk && sdk->isSdkEnabled() && sdk->isFeatureSupported(kShareFeature);
}

int SocialSharePlatform::shareTypeA(int code, const Params& params) {
    SDKProtocol* sdk = installedSdkProtocol();
    return sdk ? sdk->shareByPlatform(code, paramsOf(params)) : -1;
}

int SocialSharePlatform::shareTypeB(int code, const Params& params) {
    SDKProtocol* sdk = installedSdkProtocol();
    return sdk ? sdk->shareByPlatformAlt(code, paramsOf(params)) : -1;
}
