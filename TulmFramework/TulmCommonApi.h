#pragma once

#include "TulmRPC.h"

#include <map>
#include <optional>
#include <string>

// The platform's web service: one operation per call, each a form post to the base URL followed
// by the call's path. The account calls add the common fields and sign them with the application
// private key, which is never sent.
class TulmCommonApi {
public:
    using Fields = std::map<std::string, std::string>;
    using Completion = TulmRPC::CompletionBlock;
    using Failed = TulmRPC::FailedBlock;

    static TulmCommonApi* sharedInstance();

    // An HTTP address ending with "/".
    void setBaseUrl(const std::string& baseUrl) { m_baseUrl = baseUrl; }
    const std::string& baseUrl() const { return m_baseUrl; }

    // The base URL followed by the path, then each entry appended as a query parameter.
    std::string getUrlWithController(const std::string& path, const Fields* andParamDictionary) const;
    // MD5 of the private key followed by each field's name and value in ascending name order.
    static std::string sign(const std::string& privateKey, const Fields& signedFields);

    void install(const std::string& appId, const std::string& imeiOfDevice, const std::string& channel,
                 const std::string& model, const std::string& os, Completion completionBlock, Failed failedBlock);
    void normalRegister(const std::string& username, const std::string& password, Completion completionBlock,
                        Failed failedBlock);
    void fastRegister(Completion completionBlock, Failed failedBlock);
    void fastRegisterByPhone(Completion completionBlock, Failed failedBlock, const std::string& phone,
                             const std::string& token);
    // Unsigned: the device identifier and the phone only.
    void fastRegisterPhone(const std::string& phone, Completion completionBlock, Failed failedBlock);
    void login(const std::string& username, const std::string& password, Completion completionBlock,
               Failed failedBlock);
    void logout(const std::string& username, Completion completionBlock, Failed failedBlock);

    // The pay page signs these itself.
    void createOrder(const Fields& order, Completion completionBlock, Failed failedBlock);
    void getPayConfig(const std::string& clientId, long account, const std::string& version, const std::string& sign,
                      Completion onSuccess, Failed onFailed);
    void getSupport(const std::string& appId, Completion onSuccess, Failed onFailed);
    void mo9WithAccessToken(const std::string& accessToken, const std::string& orderId, long amout,
                            Completion onSuccess, Failed onFailed);
    void getMo9PayState(const std::string& orderId, Completion onSuccess, Failed onFailed);
    void unionPayWithAccessToken(const std::string& accessToken, const std::string& orderId, long amount,
                                 Completion onSuccess, Failed onFailed);
    void payLakaWithAccessToken(const std::string& accessToken, const std::string& orderId, const std::string& cardId,
                                const std::string& cardPassword, long amout, const std::string& channel,
                                Completion onSuccess, Failed onFailed);
    void checkLakaWithAccessToken(const std::string& accessToken, const std::string& orderId, const std::string& cardId,
                                  const std::string& channel, Completion onSuccess, Failed onFailed);
    void smsUmInfoWithAccessToken(const std::string& accessToken, Completion onSuccess, Failed onFailed);
    void smsUmCheckWithAccessToken(const std::string& accessToken, const std::string& orderId, Completion onSuccess,
                                   Failed onFailed);

    void checkMail(const std::string& accessToken, Completion completionBlock, Failed failedBlock);
    void bindMail(const std::string& accessToken, const std::string& email, Completion completionBlock,
                  Failed failedBlock);
    void checkPhone(const std::string& accessToken, Completion completionBlock, Failed failedBlock);
    void bindPhone(const std::string& accessToken, const std::string& phone, Completion completionBlock,
                   Failed failedBlock);
    void confirmPhone(const std::string& accessToken, const std::string& verify, Completion completionBlock,
                      Failed failedBlock);
    void changePasswordByPhone(const std::string& username, Completion completionBlock, Failed failedBlock);
    void confirmChangePasswordByPhone(const std::string& username, const std::string& password,
                                      const std::string& verify, Completion completionBlock, Failed failedBlock);
    void getAccount(const std::string& telephone, Completion completionBlock, Failed failedBlock);
    void checkIdentity(const std::string& accessToken, Completion completionBlock, Failed failedBlock);
    void identity(const std::string& accessToken, const std::string& name, const std::string& identity,
                  Completion completionBlock, Failed failedBlock);
    // Without an old password (none saved) the field is left out of the request.
    void changePasswordWithToken(const std::string& accessToken, const std::optional<std::string>& oldPassword,
                                 const std::string& newPassword, Completion completionBlock, Failed failedBlock);

    // The statistics reports: their bodies are made by the SDK.
    void loading(const Fields& body, Completion completionBlock, Failed failedBlock);
    void active(const Fields& body, Completion completionBlock, Failed failedBlock);
    void create(const Fields& body, Completion completionBlock, Failed failedBlock);
    void login(const Fields& body, Completion completionBlock, Failed failedBlock);
    void loginout(const Fields& body, Completion completionBlock, Failed failedBlock);
    void level(const Fields& body, Completion completionBlock, Failed failedBlock);
    void erro(const Fields& body, Completion completionBlock, Failed failedBlock);

private:
    TulmCommonApi() = default;

    void post(const std::string& path, const Fields& fields, Completion completion, Failed failed) const;
    // The fields plus channel, client_id, imei, version and the sign over all but version.
    static Fields withCommonFields(Fields fields);

    std::string m_baseUrl;
};

// The address with "key=value" appended as its query, the value percent-escaped as UTF-8.
std::string appendQueryKey(const std::string& address, const std::string& key, const std::string& andValue);
// An empty query leaves the address as it is; otherwise it follows "&" when the address has a
// query already, else "?".
std::string appendQueryString(const std::string& address, const std::string& query);
