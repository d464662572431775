#pragma once

#include <string>
#include <vector>

#include "base/net/IHttpMessageDelegate.h"
#include "cocoa/CCObject.h"

class IPlatformProcessCallback;
class URLVariables;

namespace Json {
class Value;
}

// The client of the publisher's account service, used when no platform SDK handles accounts:
// registers and logs in an account with e-mail and password through signed requests, keeps the
// account of the last login and the one saved in the local settings (the password in the
// keychain), and tells its callbacks the outcome.
class PlatformHandlerVantro : public engine::CCObject, public IHttpMessageDelegate {
public:
    static PlatformHandlerVantro* getInstance();

    void setGameId(int gameId) { m_nGameId = gameId; }
    void setAppKey(const std::string& appKey) { m_strAppKey = appKey; }
    void setBaseUrl(const std::string& baseUrl) { m_strBaseUrl = baseUrl; }

    // Not owned; each callback is held once.
    void addCallback(IPlatformProcessCallback* callback);
    void removeCallback(IPlatformProcessCallback* callback);

    void registerAccount(const std::string& email, const std::string& password, const std::string& phone);
    void login(const std::string& uuid, const std::string& email, const std::string& password);

    // Keeps the account for the next runs; false when it does not read back whole (the home cannot
    // keep it, e.g. its keychain item is damaged).
    static bool saveAccount(const std::string& uuid, const std::string& email, const std::string& password);
    // The account saved last could not be kept: the login page says so instead of asking for one.
    static bool isAccountLost() { return getInstance()->m_bAccountLost; }
    // Empty unless uuid, password and e-mail are all saved.
    static std::string getSavedEmail();
    static std::string getSavedPassword();
    static std::string getSavedUuid();

    std::string getUuid() const { return m_strUuid; }
    std::string getToken() const { return m_strToken; }
    std::string getNickname() const { return m_strNickname; }

    void onHttpMessage(const char* tag, int code, const char* body, int length) override;

    // The request's signature: the MD5 of its name=value pairs in name order joined with "&",
    // followed by the application key.
    static std::string sign(const std::vector<std::pair<std::string, std::string>>& parameters,
                            const std::string& appKey);

private:
    PlatformHandlerVantro();
    ~PlatformHandlerVantro() override;

    void send(const char* tag, const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& parameters);
    void onRegisterReply(const Json::Value& root, bool parsed);
    void onLoginReply(const Json::Value& root, bool parsed);
    std::vector<IPlatformProcessCallback*> callbacks() const { return m_callbacks; }

    int m_nGameId = 0;
    std::string m_strUuid;
    std::string m_strNickname;
    std::string m_strPassword;
    std::string m_strAppKey;
    std::string m_strBaseUrl;
    std::string m_strToken;
    std::vector<IPlatformProcessCallback*> m_callbacks;
    bool m_bAccountLost = false;
};
