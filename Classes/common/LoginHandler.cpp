#include "LoginHandler.h"

#include <cstdlib>
#include <cstring>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "GameConfig.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "WebReply.h"
#include "QorvLanguage.h"
#include "base/net/NetManager.h"
#include "base/net/URLVariables.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "platform/CCLog.h"

using namespace engine;

namespace {

const char kServerListTag[] = "pull_server_list";
const char kStartupPageTag[] = "pull_startup_page";
const char kCheckUpdateTag[] = "check_update";
const char kResourceCheckTag[] = "check_resource_update";
const char kLoginTokenTag[] = "login_game";

const int kTokenErrorText = 49009;
// An unreadable server list is asked for again after 1, 2 and 4 s; then the player is told.
const int kServerListRetries = 3;

std::string call(const std::function<std::string()>& f) { return f ? f() : std::string(); }

}  // namespace

LoginHandler* LoginHandler::getInstance() {
    static LoginHandler* instance = nullptr;
    if (!instance) {
        instance = new LoginHandler();
        std::atexit([] {
            instance->release();
            instance = nullptr;
        });
    }
    return instance;
}

LoginHandler::LoginHandler() {
    NetManager::getInstance()->addHttpMessageDelegate(this);
    m_nKeepAliveInterval = static_cast<unsigned>(GameConfig::getInstance()->getKeepAliveInterval());
}

LoginHandler::~LoginHandler() {
    setKeepAlive(false);
    awaitLoginReply(false);
    NetManager::getInstance()->removeHttpMessageDelegate(this);
}

// The requests carry the password and the token: neither the URL nor the reply is logged.
void LoginHandler::send(const char* tag, const std::string& url, URLVariables& parameters) {
    if (url.empty()) {
        CCLog("LoginHandler: no endpoint for %s", tag);
        onRequestFailed(tag, -1);
        return;
    }
    CCLogInfo("asking %s (%s)", url.c_str(), tag);
    NetManager::getInstance()->sendHttpRequest(tag, url.c_str(), &parameters, nullptr);
}

void LoginHandler::requestServerList(int platformId) {
    URLVariables parameters;
    parameters["gameid"] = kGameId;
    parameters["platformid"] = platformId;
    m_tServerListRequestTime = std::time(nullptr);
    parameters["time"] = static_cast<long>(m_tServerListRequestTime);
    parameters["usertype"] = call(m_services.userType);
    parameters["version"] = call(m_services.bundleVersion);
    CCLog("start request server list==============%ld", static_cast<long>(m_tServerListRequestTime));
    send(kServerListTag, call(m_services.serverListUrl), parameters);
}

void LoginHandler::requestStartupPage(int platformId) {
    URLVariables parameters;
    parameters["bundleIdentifier"] = call(m_services.bundleIdentifier);
    parameters["bundleVersion"] = call(m_services.bundleVersion);
    parameters["device"] = 1;
    parameters["platform"] = platformId;
    send(kStartupPageTag, call(m_services.startupPageUrl), parameters);
}

void LoginHandler::checkUpdate(int platformId, const std::string& bundleIdentifier, const std::string& version,
                               const std::string& device, const std::string& sourceCode) {
    URLVariables parameters;
    parameters["bundleIdentifier"] = bundleIdentifier;
    parameters["device"] = device;
    parameters["platformId"] = platformId;
    parameters["sourceCode"] = sourceCode;
    parameters["version"] = version;
    send(kCheckUpdateTag, call(m_services.versionCheckUrl), parameters);
}

void LoginHandler::checkResourceUpdate(int platformId, const std::string& bundleId, const std::string& bundleVersion,
                                       const std::string& device, const std::string& resourceVersion,
                                       const std::string& flag) {
    URLVariables parameters;
    parameters["bundleId"] = bundleId;
    parameters["bundleVersion"] = bundleVersion;
    parameters["device"] = device;
    parameters["flag"] = flag;
    parameters["platformId"] = platformId;
    parameters["resourceVersion"] = resourceVersion;
    send(kResourceCheckTag, call(m_services.resourceCheckUrl), parameters);
}

void LoginHandler::requestLoginToken(const std::string& uuid, const std::string& password, int platform,
                                     bool connectOnToken) {
    m_bConnectOnToken = connectOnToken;
    m_bTokenReceived = false;
    URLVariables parameters;
    parameters["password"] = password;
    parameters["platform"] = platform;
    parameters["uuid"] = uuid;
    send(kLoginTokenTag, m_strLoginUrl.empty() ? std::string() : m_strLoginUrl + "/login.php", parameters);
}

void LoginHandler::onHttpMessage(const char* tag, int code, const char* body, int length) {
    const std::string name = tag ? tag : "";
    if (name == kServerListTag)
        CCLog("receive request server list==============%ld",
              static_cast<long>(std::time(nullptr) - m_tServerListRequestTime));
    CCLog("http response code===================================%d", code);
    if (code != 0) {
        onRequestFailed(name, code);
        return;
    }
    Json::Value root;
    const bool parsed = WebReply::parse(body, length, root);
    if (name == kLoginTokenTag)
        onTokenReply(root, parsed);
    else if (name == kServerListTag)
        onServerListReply(root, parsed);
    else if (name == kStartupPageTag)
        onStartupPageReply(root, parsed);
    else if (name == kCheckUpdateTag)
        onCheckUpdateReply(root, parsed);
    else if (name == kResourceCheckTag)
        onResourceCheckReply(root, parsed);
}

void LoginHandler::onRequestFailed(const std::string& tag, int code) {
    if (m_services.hideWaitingHud) m_services.hideWaitingHud();
    if (tag == kCheckUpdateTag) {
        Notification::post<kVersionChecked>(nullptr, CCInteger::create(code));
    } else if (tag == kResourceCheckTag) {
        Notification::post<kResourceCheckAnswered>(nullptr, CCInteger::create(code));
    } else if (tag == kStartupPageTag) {
        CCLog("pull startup page is fail-----------------------");
    } else if (tag == kServerListTag) {
        serverListFailed();
    } else if (!networkAvailable()) {
        if (tag == kLoginTokenTag) hideLoadingPage();
        showNetworkUnavailableAlert();
    } else if (tag == kLoginTokenTag) {
        // The server could not be asked (an HTTP error, a time-out, a reply too long): the enter
        // button asks again.
        tokenRefused();
    }
}

// The token is not coming: the loading page goes, so that the player reads why and can enter again.
void LoginHandler::tokenRefused() {
    CCLogNotice("the login is refused: the account service gave no token");
    hideLoadingPage();
    if (m_services.showConfirm) m_services.showConfirm(kTokenErrorText);
}

// A reply that parses but is no object cannot be read by member: it counts as unparseable.
void LoginHandler::onTokenReply(const Json::Value& root, bool parsed) {
    if (!parsed || !root.isObject()) {
        hideLoadingPage();
        showTip(QorvLanguage::getInstance()->getText(920602));
        return;
    }
    const Json::Value& ret = root["ret"];
    int code = 0;
    if (WebReply::isEmpty(ret)) {
        hideLoadingPage();
        showTip(QorvLanguage::getInstance()->getText(920602));
    } else if (!WebReply::readCode(ret, code) || code != 0) {
        tokenRefused();
    } else if (WebReply::isEmpty(root["token"])) {
        hideLoadingPage();
        showTip(QorvLanguage::getInstance()->getText(920602));
    } else {
        m_strToken = root["token"].isString() ? root["token"].asString() : root["token"].toStyledString();
        m_bTokenReceived = true;
        if (m_bConnectOnToken) MessageDispatcher::getInstance()->connectToDefaultServer();
    }
}

// A list without a server to choose leaves nothing to wait for: the player is told as for a failure.
void LoginHandler::onServerListReply(const Json::Value& root, bool parsed) {
    if (parsed && (root.isNull() || root.isArray())) {
        storeServerList(root);
        return;
    }
    int code = 0;
    if (!parsed || !root.isObject() || WebReply::isEmpty(root["code"]) || !WebReply::readCode(root["code"], code)) {
        retryServerList();
    } else if (code == 0 && !WebReply::isEmpty(root["data"])) {
        storeServerList(root["data"]);
    } else {
        serverListFailed();
    }
}

void LoginHandler::storeServerList(const Json::Value& list) {
    m_nServerListRetries = 0;
    if (list.isNull() || !GameConfig::getInstance()->parseServerList(list)) serverListFailed();
}

void LoginHandler::retryServerList() {
    if (m_nServerListRetries >= kServerListRetries || !networkAvailable()) {
        serverListFailed();
        return;
    }
    const float pause = static_cast<float>(1 << m_nServerListRetries);
    ++m_nServerListRetries;
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(LoginHandler::onServerListRetryDue), this, pause, 0, 0, false);
}

void LoginHandler::onServerListRetryDue(float) { requestServerList(m_nPlatformId); }

void LoginHandler::serverListFailed() {
    m_nServerListRetries = 0;
    if (m_services.hideWaitingHud) m_services.hideWaitingHud();
    Notification::post<kServerListFailed>();
    CCLog("pull serverList is fail-----------------------");
}

void LoginHandler::onStartupPageReply(const Json::Value& root, bool parsed) {
    if (!parsed || !root.isObject()) {
        CCLog("parse startup notice body is fail-------------------------------------");
        return;
    }
    int code = -1;
    const Json::Value& data = root["data"];
    if (!WebReply::readCode(root["code"], code) || code != 0 || WebReply::isEmpty(data) || !data.isObject()) return;
    const Json::Value& title = data["title"];
    const Json::Value& content = data["content"];
    if (WebReply::isEmpty(title) || WebReply::isEmpty(content)) return;
    const std::string titleText = title.isString() ? title.asString() : std::string();
    const std::string contentText = content.isString() ? content.asString() : std::string();
    if (titleText.empty() || contentText.empty()) return;
    Notification::post<kStartupNotice>(nullptr, CCString::create(titleText), CCString::create(contentText));
}

void LoginHandler::onCheckUpdateReply(const Json::Value& root, bool parsed) {
    const Json::Value none;
    const Json::Value& result = parsed && root.isObject() ? root["result"] : none;
    if (WebReply::isEmpty(result)) {
        Notification::post<kVersionChecked>(nullptr, CCBool::create(false));
        return;
    }
    if (result.isBool() || result.isString()) {
        if (!WebReply::isSet(result)) {
            Notification::post<kVersionChecked>(nullptr, CCBool::create(false),
                                                CCString::create("current package is already up to date"));
            return;
        }
        const Json::Value& url = root["url"];
        if (!WebReply::isEmpty(url) && url.isString() && !url.asString().empty()) {
            Notification::post<kVersionChecked>(nullptr, CCBool::create(true), CCString::create(url.asString()));
        } else {
            Notification::post<kVersionChecked>(nullptr, CCBool::create(false));
        }
        return;
    }
    Notification::post<kVersionChecked>(nullptr, CCBool::create(false),
                                        CCString::create("current package is already up to date"));
}

void LoginHandler::onResourceCheckReply(const Json::Value& root, bool parsed) {
    if (!m_services.onResourceCheckResult) return;
    if (parsed && root.isObject() && WebReply::isSet(root["result"]) && root["url"].isString() &&
        !root["url"].asString().empty()) {
        m_services.onResourceCheckResult(true, root["url"].asString());
        return;
    }
    m_services.onResourceCheckResult(false, std::string());
}

bool LoginHandler::networkAvailable() const {
    return !m_services.isNetworkAvailable || m_services.isNetworkAvailable();
}

std::string LoginHandler::currentSceneName() const { return SceneManager::getInstance()->getCurrentSceneName(); }

void LoginHandler::showTip(const std::string& text) const { GameServices::ui().showMessageTips(text); }

void LoginHandler::hideLoadingPage() const { GameServices::ui().hideLoadingPage(); }
