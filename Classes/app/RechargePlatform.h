#pragma once

#include "IRechargePlatform.h"

// The recharge dialog's view of the installed platform back-end: a payment platform when the
// back-end runs a platform SDK, the native one otherwise.
class RechargePlatform : public IRechargePlatform {
public:
    static RechargePlatform* getInstance();

    int getPlatformType() override;
    int getPlatformId() override;
    float getExchangeRate() override;
    int pay(const std::map<std::string, std::string>& params) override;
    std::string getParam(engine::CCObject* params, const std::string& key) override;

private:
    RechargePlatform() = default;
};
