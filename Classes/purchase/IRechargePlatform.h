#pragma once

#include <map>
#include <string>

namespace engine {
class CCObject;
}

// What the recharge dialog needs of the platform adapter, put in place by the app.
class IRechargePlatform {
public:
    virtual ~IRechargePlatform() = default;
    // 1 when a payment platform is in use, 0 for the native back-end.
    virtual int getPlatformType() = 0;
    virtual int getPlatformId() = 0;
    virtual float getExchangeRate() = 0;
    // 0 when the payment started; its outcome comes back as notifications 1244 and 1246.
    virtual int pay(const std::map<std::string, std::string>& params) = 0;
    // A value of the parameter map a platform notification carries; "" when absent or not a map.
    virtual std::string getParam(engine::CCObject* params, const std::string& key) = 0;

    // The adapter the app put in place (not owned); null: no payment.
    static void install(IRechargePlatform* platform);
    static IRechargePlatform* installed();
};
