#include "TulmCommonApi.h"

#include "Md5HexDigest.h"
#include "Network/HTTPRequestService.h"
#include "TulmSdkImp.h"

TulmCommonApi* TulmCommonApi::sharedInstance() {
    static TulmCommonApi instance;
    return &instance;
}

std::string TulmCommonApi::getUrlWithController(const std::string& path, const Fields* andParamDictionary) const {
    std::string address = m_baseUrl + path;
    if (andParamDictionary)
        for (const auto& [key, value] : *andParamDictionary) address = appendQueryKey(address, key, value);
    return address;
}

std::string TulmCommonApi::sign(const std::string& privateKey, const Fields& signedFields) {
    std::string text = privateKey;
    for (const auto& [name, value] : signedFields) text += name + value;
    return md5HexDigest(text);
}

TulmCommonApi::Fields TulmCommonApi::withCommonFields(Fields fields) {
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    fields["channel"] = sdk->channel();
    fields["imei"] = sdk->imei();
    fields["client_id"] = sdk->appKey();
    const std::string signature = sign(sdk->appPrivateKey(), fields);
    fields["version"] = TulmSdkImp::version();
    fields["sign"] = signature;
    return fields;
}

void TulmCommonApi::post(const std::string& path, const Fields& fields, Completion completion, Failed failed) const {
    TulmRPC::requestPostUrl(getUrlWithController(path, nullptr), fields, std::move(completion), std::move(failed));
}

void TulmCommonApi::install(const std::string& appId, const std::string& imeiOfDevice, const std::string& channel,
                            const std::string& model, const std::string& os, Completion completionBlock,
                            Failed failedBlock) {
    post("data/install",
         {{"app_id", appId},
          {"imei", imeiOfDevice},
          {"channel", channel},
          {"model", model},
          {"os", os},
          {"platform", "apple"}},
         std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::normalRegister(const std::string& username, const std::string& password, Completion completionBlock,
                                   Failed failedBlock) {
    post("oauth2/register", withCommonFields({{"username", username}, {"password", password}}),
         std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::fastRegister(Completion completionBlock, Failed failedBlock) {
    post("oauth2/fast_register", withCommonFields({}), std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::fastRegisterByPhone(Completion completionBlock, Failed failedBlock, const std::string& phone,
                                        const std::string& token) {
    post("oauth2/fast_phone_register", withCommonFields({{"phone", phone}, {"token", token}}),
         std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::fastRegisterPhone(const std::string& phone, Completion completionBlock, Failed failedBlock) {
    post("oauth2/fast_register_phone", {{"imei", TulmSdkImp::sharedInstance()->imei()}, {"phone", phone}},
         std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::login(const std::string& username, const std::string& password, Completion completionBlock,
                          Failed failedBlock) {
    post("oauth2/login", withCommonFields({{"username", username}, {"password", password}}), std::move(completionBlock),
         std::move(failedBlock));
}

void TulmCommonApi::logout(const std::string& username, Completion completionBlock, Failed failedBlock) {
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    Fields fields{{"username", username}, {"client_id", sdk->appKey()}};
    fields["sign"] = sign(sdk->appPrivateKey(), fields);
    fields["version"] = TulmSdkImp::version();
    post("oauth2/logout", fields, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::createOrder(const Fields& order, Completion completionBlock, Failed failedBlock) {
    post("pay/create_order_new", order, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::getPayConfig(const std::string& clientId, long account, const std::string& version,
                                 const std::string& sign, Completion onSuccess, Failed onFailed) {
    post("pay/config",
         {{"client_id", clientId}, {"account", std::to_string(account)}, {"version", version}, {"sign", sign}},
         std::move(onSuccess), std::move(onFailed));
}

void TulmCommonApi::getSupport(const std::string& appId, Completion onSuccess, Failed onFailed) {
    post("game/support", {{"app_id", appId}}, std::move(onSuccess), std::move(onFailed));
}

void TulmCommonApi::mo9WithAccessToken(const std::string& accessToken, const std::string& orderId, long amout,
                                       Completion onSuccess, Failed onFailed) {
    post("pay/mo9", {{"access_token", accessToken}, {"order_id", orderId}, {"amout", std::to_string(amout)}},
         std::move(onSuccess), std::move(onFailed));
}

void TulmCommonApi::getMo9PayState(const std::string& orderId, Completion onSuccess, Failed onFailed) {
    post("pay/order_check", {{"order_id", orderId}}, std::move(onSuccess), std::move(onFailed));
}

void TulmCommonApi::unionPayWithAccessToken(const std::string& accessToken, const std::string& orderId, long amount,
                                            Completion onSuccess, Failed onFailed) {
    post("pay/unionpay", {{"access_token", accessToken}, {"order_id", orderId}, {"amout", std::to_string(amount)}},
         std::move(onSuccess), std::move(onFailed));
}

void TulmCommonApi::payLakaWithAccessToken(const std::string& accessToken, const std::string& orderId,
                                           const std::string& cardId, const std::string& cardPassword, long amout,
                                           const std::string& channel, Completion onSuccess, Failed onFailed) {
    post("pay/laka",
         {{"access_token", accessToken},
          {"order_id", orderId},
          {"card_id", cardId},
          {"card_password", cardPassword},
          {"amout", std::to_string(amout)},
          {"channel", channel}},
         std::move(onSuccess), std::move(onFailed));
}

void TulmCommonApi::checkLakaWithAccessToken(const std::string& accessToken, const std::string& orderId,
                                             const std::string& cardId, const std::string& channel,
                                             Completion onSuccess, Failed onFailed) {
    post("pay/laka_check",
         {{"access_token", accessToken}, {"order_id", orderId}, {"card_id", cardId}, {"channel", channel}},
         std::move(onSuccess), std::move(onFailed));
}

void TulmCommonApi::smsUmInfoWithAccessToken(const std::string& accessToken, Completion onSuccess, Failed onFailed) {
    post("pay/sms_um_info", {{"access_token", accessToken}}, std::move(onSuccess), std::move(onFailed));
}

void TulmCommonApi::smsUmCheckWithAccessToken(const std::string& accessToken, const std::string& orderId,
                                              Completion onSuccess, Failed onFailed) {
    post("pay/sms_um_check", {{"access_token", accessToken}, {"order_id", orderId}}, std::move(onSuccess),
         std::move(onFailed));
}

void TulmCommonApi::checkMail(const std::string& accessToken, Completion completionBlock, Failed failedBlock) {
    post("user/check_email", {{"access_token", accessToken}}, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::bindMail(const std::string& accessToken, const std::string& email, Completion completionBlock,
                             Failed failedBlock) {
    post("user/bind_email", {{"access_token", accessToken}, {"email", email}}, std::move(completionBlock),
         std::move(failedBlock));
}

void TulmCommonApi::checkPhone(const std::string& accessToken, Completion completionBlock, Failed failedBlock) {
    post("user/check_phone", {{"access_token", accessToken}}, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::bindPhone(const std::string& accessToken, const std::string& phone, Completion completionBlock,
                              Failed failedBlock) {
    post("user/bind_phone", {{"access_token", accessToken}, {"phone", phone}}, std::move(completionBlock),
         std::move(failedBlock));
}

void TulmCommonApi::confirmPhone(const std::string& accessToken, const std::string& verify, Completion completionBlock,
                                 Failed failedBlock) {
    post("user/active_phone", {{"access_token", accessToken}, {"verify", verify}}, std::move(completionBlock),
         std::move(failedBlock));
}

void TulmCommonApi::changePasswordByPhone(const std::string& username, Completion completionBlock, Failed failedBlock) {
    post("user/cp_phone", {{"username", username}}, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::confirmChangePasswordByPhone(const std::string& username, const std::string& password,
                                                 const std::string& verify, Completion completionBlock,
                                                 Failed failedBlock) {
    post("user/ccp_phone", {{"username", username}, {"password", password}, {"verify", verify}},
         std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::getAccount(const std::string& telephone, Completion completionBlock, Failed failedBlock) {
    post("user/cp_Account", {{"telephone", telephone}}, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::checkIdentity(const std::string& accessToken, Completion completionBlock, Failed failedBlock) {
    post("user/identity_check", {{"access_token", accessToken}}, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::identity(const std::string& accessToken, const std::string& name, const std::string& identity,
                             Completion completionBlock, Failed failedBlock) {
    post("user/identity", {{"access_token", accessToken}, {"name", name}, {"identity", identity}},
         std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::changePasswordWithToken(const std::string& accessToken,
                                            const std::optional<std::string>& oldPassword,
                                            const std::string& newPassword, Completion completionBlock,
                                            Failed failedBlock) {
    Fields fields = {{"access_token", accessToken}, {"new_password", newPassword}};
    if (oldPassword) fields["old_password"] = *oldPassword;
    post("user/change_password", fields, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::loading(const Fields& body, Completion completionBlock, Failed failedBlock) {
    post("data/loading", body, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::active(const Fields& body, Completion completionBlock, Failed failedBlock) {
    post("data/active", body, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::create(const Fields& body, Completion completionBlock, Failed failedBlock) {
    post("data/create_role", body, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::login(const Fields& body, Completion completionBlock, Failed failedBlock) {
    post("data/login", body, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::loginout(const Fields& body, Completion completionBlock, Failed failedBlock) {
    post("data/logout", body, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::level(const Fields& body, Completion completionBlock, Failed failedBlock) {
    post("data/level", body, std::move(completionBlock), std::move(failedBlock));
}

void TulmCommonApi::erro(const Fields& body, Completion completionBlock, Failed failedBlock) {
    post("data/error", body, std::move(completionBlock), std::move(failedBlock));
}

std::string appendQueryString(const std::string& address, const std::string& query) {
    if (query.empty()) return address;
    return address + (address.find('?') != std::string::npos ? "&" : "?") + query;
}

std::string appendQueryKey(const std::string& address, const std::string& key, const std::string& andValue) {
    return appendQueryString(address, key + "=" + HTTPRequestService::percentEncode(andValue));
}
