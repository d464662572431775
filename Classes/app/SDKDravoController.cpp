#include "SDKDravoController.h"

#include "Foundation/NSLog.h"
#include "Foundation/NSNotificationCenter.h"
#include "IOSPlatformBase.h"
#include "IOSPlatformManager.h"
#include "SDKController.h"
#include "SDKProtocolParam.h"
#include "ServiceKeys.h"
#include "TulmCommonApi.h"
#include "TulmReply.h"
#include "TulmRPC.h"
#include "TulmResult.h"
#include "TulmSdk.h"
#include "TulmSdkImp.h"

#include <ctime>
#include <map>

const char* const SDKDravoController::kSecretService = "dravo.oauth";
const char* const SDKDravoController::kSecretAccount = "client_secret";
const char* const SDKDravoController::kPayFinish = "pay_finish";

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
    return TulmSdkImp::keychainSecret(SDKDravoController::kSecretService, SDKDravoController::kSecretAccount)
        .value_or(std::string());
}

}  // namespace

SDKDravoController::SDKDravoController() : m_clock([] { return long(std::time(nullptr)); }) {}

SDKDravoController::~SDKDravoController() {
    if (m_observing) NSNotificationCenter::defaultCenter().removeObserver(this);
    // The login view calls back into this controller, and the pay page and the assistant present
    // over it.
    TulmSdk::forgetViews();
}

void SDKDravoController::setPlatformInstance(IOSPlatformBase* platform) {
    TulmSdk::init(
        false,
        [this](const std::optional<std::string>& result) {
            logged("init")(result);
            if (m_observing) return;
            m_observing = true;
            NSNotificationCenter::defaultCenter().addObserver(
                this, [this](const NSNotification&) { floatClick(); }, kPayFinish, nullptr);
        },
        ignore);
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
            floatClick();
            setUserId(reply.member("id"));
            NSLog("userId:%s", m_userId.c_str());
            if (!m_handler) return;
            m_handler->setLoggedIn(true);
            // The login page names the account the player logged in with, as the SDK greeted it.
            m_handler->setLoginState(TulmSdkImp::sharedInstance()->username().value_or("已登录"));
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

std::string SDKDravoController::orderId(int platformId, long unixTime) {
    return "brelpp" + std::to_string(platformId) + std::to_string(unixTime);
}

void SDKDravoController::sdkPay(SDKProtocolParam* param) {
    if (!m_handler) return;
    const std::string amount = param->getParam("amount");
    const std::string serverId = param->getParam("server_id");
    const int platformId = m_handler->getPlatformId();
    // The payment services show the product's name to the payer; the order's platform, server and
    // player travel through to the game server in the extra information.
    const std::string orderTag = std::to_string(platformId) + "_" + serverId + "_" + m_handler->getUuid();
    std::map<std::string, std::string> fields{{"product_name", param->getParam("goods_name")},
                                              {"product_id", "1"},
                                              {"account", amount},
                                              {"app_name", std::string(CLIENT_PLATFORM_GAME_NAME) + "(IOS)"},
                                              {"user_id", m_userId},
                                              {"app_order_id", orderId(platformId, m_clock())},
                                              {"gateway", serverId},
                                              {"extend_info", orderTag}};
    std::string shown;
    for (const auto& [key, value] : fields) shown += key + "=" + value + ";";
    NSLog("params:%s", shown.c_str());
    fields["access_token"] = m_accessToken;
    TulmSdk::hideFloat();
    TulmSdk::pay(
        this, false, fields,
        [](const std::optional<std::string>& result) {
            NSLog("info:%s", result ? result->c_str() : "(null)");
            // 1244: the recharge dialog's "payment done, the gold follows".
            SDKController::getInstance()->onPayFailed(nullptr);
        },
        [](int code) {
            NSLog("error:%d", code);
            // The player backed out of the payment: nothing failed, the recharge dialog stays as it was.
            if (code == tulm::kPayCancelled) return;
            SDKProtocolParam* result = SDKProtocolParam::create();
            result->setParam("code", std::to_string(code));
            SDKController::getInstance()->onPayResult("", result);
        });
}

void SDKDravoController::floatClick() {
    if (m_accessToken.empty()) return;
    TulmSdk::execute(rootView(), false, {{"access_token", m_accessToken}}, nullptr, nullptr, this);
}
