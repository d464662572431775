#include "TulmSdk.h"

#include "TulmSdkImp.h"

namespace {

TulmSdkImp* sdk() { return TulmSdkImp::sharedInstance(); }

}  // namespace

void TulmSdk::init(bool flag, TulmSuccessBlock success, TulmFailedBlock failed) {
    sdk()->init(flag, std::move(success), std::move(failed));
}

void TulmSdk::login(UIView* parent, bool landscape, TulmSuccessBlock success, TulmFailedBlock failed) {
    sdk()->login(parent, landscape, std::move(success), std::move(failed));
}

void TulmSdk::logout(UIView* parent, TulmSuccessBlock success, TulmFailedBlock failed) {
    sdk()->logout(parent, std::move(success), std::move(failed));
}

void TulmSdk::pay(UIViewController* presenting, bool landscape, const std::map<std::string, std::string>& params,
                  TulmSuccessBlock success, TulmFailedBlock failed) {
    sdk()->pay(presenting, landscape, params, std::move(success), std::move(failed));
}

void TulmSdk::execute(UIView* view, bool landscape, const std::map<std::string, std::string>& params,
                      TulmSuccessBlock success, TulmFailedBlock failed, UIViewController* context) {
    sdk()->execute(view, landscape, params, std::move(success), std::move(failed), context);
}

void TulmSdk::hideFloat() { sdk()->hideFloat(); }

void TulmSdk::forgetViews() { sdk()->forgetViews(); }

void TulmSdk::handleOpenurl(const std::string& url) { sdk()->handleOpenurl(url); }

std::optional<std::string> TulmSdk::getImei() { return sdk()->getImei(); }

std::optional<std::string> TulmSdk::getChannel() { return sdk()->getChannel(); }

void TulmSdk::loading(TulmSuccessBlock success, TulmFailedBlock failed) {
    sdk()->loading(std::move(success), std::move(failed));
}

void TulmSdk::active(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                     TulmFailedBlock failed) {
    sdk()->active(gateway, userId, std::move(success), std::move(failed));
}

void TulmSdk::create(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                     TulmFailedBlock failed) {
    sdk()->create(gateway, userId, std::move(success), std::move(failed));
}

void TulmSdk::login(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                    TulmFailedBlock failed) {
    sdk()->login(gateway, userId, std::move(success), std::move(failed));
}

void TulmSdk::logout(const std::string& gateway, const std::string& userId, TulmSuccessBlock success,
                     TulmFailedBlock failed) {
    sdk()->logout(gateway, userId, std::move(success), std::move(failed));
}

void TulmSdk::level(const std::string& level, const std::string& serverid, const std::string& userId,
                    TulmSuccessBlock success, TulmFailedBlock failed) {
    sdk()->level(level, serverid, userId, std::move(success), std::move(failed));
}

void TulmSdk::error(const std::string& log, TulmSuccessBlock success, TulmFailedBlock failed) {
    sdk()->error(log, std::move(success), std::move(failed));
}
