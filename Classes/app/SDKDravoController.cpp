#include "SDKDravoController.h"

#include "Foundation/NSLog.h"
#include "IOSPlatformDravo.h"
#include "IOSPlatformManager.h"
#include "SDKController.h"
#include "SDKProtocolParam.h"
#include "Security/SecKeychain.h"
#include "ServiceKeys.h"
#include "TulmCommonApi.h"
#include "TulmReply.h"
#include "TulmRPC.h"
#include "TulmSdk.h"

#include <map>

const char* const SDKDravoController::kSecretService = "dravo.oauth";
const char* const SDKDravoController::kSecretAccount = "client_secret";

namespace {

UIView* rootView() { return IOSPlatformManager::getInstance()->getRootViewController(); }

TulmSuccessBlock logged(const char* prefix) {
    const std::string name = prefix;
    return [name](const std::optional<std::string>& result) {
        NSLog("%s:%s", name.c_str(), result ? result->c_str() : "(null)");
    };
}

void ignore(int) {}

std::string oauthClientSecret() {
    return SecKeychain::standard()
        .stringFor(SDKDravoController::kSecretService, SDKDravoController::kSecretAccount)
        .value_or(std::string());
}

}  // namespace

SDKDravoController::SDKDravoController() = default;

SDKDravoController::~SDKDravoController() = default;

void SDKDravoController::setPlatformInstance(IOSPlatformDravo* platform) {
    TulmSdk::init(false, logged("init"), ignore);
    setAppkey("vesk_ios");
    m_handler = platform;
}

void SDKDravoController::showLogin() {
    TulmSdk::login(
        rootView(), false, [this](const std::optional<std::string>& code) { requestToken(code.value_or("")); }, ignore);
}

void SDKDravoController::requestToken(const std::string& code) {
    const std::map<std::string, std::string> fields{{"grant_type", "authorization_code"},
                                                    {"client_id", CLIENT_PLATFORM_OAUTH_CLIENT_ID},
                                                    {"client_secret", oauthClientSecret()},
                                                    {"redirect_uri", "oob"},
                                                    {"code", code},
                                                    {"version", "1"}};
    TulmRPC::requestPostUrl(
        TulmCommonApi::sharedInstance()->getUrlWithController("oauth2/token", nullptr), fields,
        [this](const std::string& text, const TulmRPC::Headers&) {
            const TulmReply reply(text);
            if (!reply.isOk()) return;
            setAccessToken(reply.member("access_token"));
            userIdFromNet();
        },
        nullptr);
}

void SDKDravoController::userIdFromNet() {
    TulmRPC::requestPostUrl(
        TulmCommonApi::sharedInstance()->getUrlWithController("user/me", nullptr),
        {{"access_token", m_accessToken}, {"fileds", "id"}},
        [this](const std::string& text, const TulmRPC::Headers&) {
            const TulmReply reply(text);
            if (!reply.isOk()) return;
            setUserId(reply.member("id"));
            NSLog("userId:%s", m_userId.c_str());
            if (!m_handler) return;
            m_handler->setLoggedIn(true);
            m_handler->setLoginState("已登录");
            m_handler->setUuid(m_userId);
            // The game's own login proves the platform account with the access token.
            m_handler->setPassword(m_accessToken);
            SDKProtocolParam* param = SDKProtocolParam::create();
            param->setParam("result", "0");
            param->setParam("uuid", m_handler->getUuid());
            SDKController::getInstance()->onLoginResult(param);
        },
        nullptr);
}

void SDKDravoController::loginSuccess(SDKProtocolParam* param) {
    const bool created = param->getParam("create") == "true";
    setServerID(param->getParam("server_id"));
    if (created) {
        TulmSdk::active(m_serverID, m_userId, logged("active"), ignore);
        TulmSdk::create(m_serverID, m_userId, logged("create"), ignore);
    }
    sdkLogin();
}

void SDKDravoController::sdkLogin() { TulmSdk::login(m_serverID, m_userId, logged("login"), ignore); }

void SDKDravoController::sdkLoginOut() { TulmSdk::logout(m_serverID, m_userId, logged("logout"), ignore); }

void SDKDravoController::sdkLevel(SDKProtocolParam* param) {
    TulmSdk::level(param->getParam("level"), m_serverID, m_userId, logged("level"), ignore);
}
