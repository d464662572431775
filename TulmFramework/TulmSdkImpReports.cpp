// The statistics reports of the SDK object.
#include "Foundation/NSBundle.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "TulmReply.h"
#include "TulmSdkImp.h"
#include "UIKit/UIDevice.h"

#include <exception>

std::map<std::string, std::string> TulmSdkImp::identity() const {
    return {{"app_id", appId()}, {"imei", imei()}, {"channel", channel()}};
}

std::map<std::string, std::string> TulmSdkImp::playerReport(const std::string& gateway, const std::string& userId,
                                                            long timestamp) const {
    std::map<std::string, std::string> body = identity();
    body["user_id"] = userId;
    body["gateway"] = gateway;
    body["timestamp"] = std::to_string(timestamp);
    return body;
}

void TulmSdkImp::report(const char* name,
                        void (TulmCommonApi::*send)(const TulmCommonApi::Fields&, TulmCommonApi::Completion,
                                                    TulmCommonApi::Failed),
                        const TulmCommonApi::Fields& body, TulmSuccessBlock success, TulmFailedBlock failed) {
    const std::string prefix = name;
    (TulmCommonApi::sharedInstance()->*send)(
        body,
        [prefix, success, failed](const std::string& text, const TulmRPC::Headers&) {
            NSLog("%s:%s", prefix.c_str(), text.c_str());
            try {
                const TulmReply reply(text);
                if (!reply.isOk()) {
                    if (failed) failed(reply.failureCode());
                    return;
                }
                std::optional<std::string> ok;
                if (reply.has("ok")) ok = reply.member("ok");
                if (success) success(ok);
            } catch (const std::exception&) {
                if (failed) failed(tulm::kReplyException);
            }
        },
        [failed](const std::string&) {
            if (failed) failed(tulm::kRequestFailed);
        });
}

void TulmSdkImp::loading(TulmSuccessBlock success, TulmFailedBlock failed) {
    report("loading", &TulmCommonApi::loading, identity(), std::move(success), std::move(failed));
}

void TulmSdkImp::active(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                        TulmFailedBlock failed) {
    report("active", &TulmCommonApi::active, playerReport(gateway, userId, now()), std::move(success),
           std::move(failed));
}

void TulmSdkImp::create(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                        TulmFailedBlock failed) {
    report("create", &TulmCommonApi::create, playerReport(gateway, userId, now()), std::move(success),
           std::move(failed));
}

void TulmSdkImp::login(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                       TulmFailedBlock failed) {
    m_currentTime = now();
    void (TulmCommonApi::*send)(const TulmCommonApi::Fields&, TulmCommonApi::Completion, TulmCommonApi::Failed) =
        &TulmCommonApi::login;
    report("login", send, playerReport(gateway, userId, m_currentTime), std::move(success), std::move(failed));
}

void TulmSdkImp::logout(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                        TulmFailedBlock failed) {
    const long time = now();
    TulmCommonApi::Fields body = playerReport(gateway, userId, time);
    body["elapse"] = std::to_string(time - m_currentTime);
    report("loginout", &TulmCommonApi::loginout, body, std::move(success), std::move(failed));
}

void TulmSdkImp::level(const std::string& level, const std::string& serverid, const std::string& userId,
                       TulmSuccessBlock success, TulmFailedBlock failed) {
    TulmCommonApi::Fields body = playerReport(serverid, userId, now());
    body["level"] = level;
    report("level", &TulmCommonApi::level, body, std::move(success), std::move(failed));
}

void TulmSdkImp::error(const std::string& log, TulmSuccessBlock success, TulmFailedBlock failed) {
    const std::string path = NSBundle::mainBundle().pathForResource("tulm", "plist", "");
    const NSPropertyList bundle =
        path.empty() ? NSPropertyList() : NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    const NSPropertyList* appId =
        bundle.kind() == NSPropertyList::Kind::Dictionary ? bundle.objectForKey("TULM_APPID") : nullptr;
    if (!appId) {
        if (failed) failed(tulm::kConfigurationMissing);
        return;
    }
    const UIDevice& device = UIDevice::currentDevice();
    TulmCommonApi::Fields body{{"appId", appId->stringValue()},          {"deviceName", device.name()},
                               {"phoneVersion", device.systemVersion()}, {"phoneModel", device.model()},
                               {"timestamp", std::to_string(now())},     {"log", log}};
    report("error", &TulmCommonApi::erro, body, std::move(success), std::move(failed));
}
