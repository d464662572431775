#include "PlatformHandlerVantro.h"

#include <algorithm>
#include <cstdlib>

#include "GameServices.h"
#include "ICommonUi.h"
#include "IPlatformProcessCallback.h"
#include "LocalSetting.h"
#include "LoginHandler.h"
#include "WebReply.h"
#include "QorvLanguage.h"
#include "base/net/HttpManager.h"
#include "base/net/NetManager.h"
#include "base/net/URLVariables.h"
#include "utilities/TextHelpers.h"
#include "utilities/uuid32.h"

namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

const char kRegisterTag[] = "platform_register";
const char kLoginTag[] = "platform_login";

// The kind of "status" the service sent: an integer, the number in a string, -1 otherwise.
int statusOf(const Json::Value& value) {
    int status = -1;
    return WebReply::readCode(value, status) ? status : -1;
}

std::string textOf(const Json::Value& value) { return value.isString() ? value.asString() : std::string(); }

void showTip(const char* text) { GameServices::ui().showMessageTips(text); }

bool isRedirect(int code) { return code >= 300 && code < 400; }

// What the player reads when the account service could not be asked: the HTTP status the service
// answered with, a redirect that was not followed, a reply too long, or no answer in time.
std::string failureText(int code) {
    const QorvLanguage* words = QorvLanguage::getInstance();
    if (code == net::HttpManager::kTooLargeCode) return words->getText(920606);
    if (isRedirect(code)) return words->getText(920607);
    if (code > 0) return words->getTextWithNumbers(920608, 1, {code});
    return words->getText(920609);
}

}  // namespace

PlatformHandlerVantro* PlatformHandlerVantro::getInstance() {
    static PlatformHandlerVantro* instance = nullptr;
    if (!instance) {
        instance = new PlatformHandlerVantro();
        std::atexit([] {
            instance->release();
            instance = nullptr;
        });
    }
    return instance;
}

PlatformHandlerVantro::PlatformHandlerVantro() { NetManager::getInstance()->addHttpMessageDelegate(this); }

PlatformHandlerVantro::~PlatformHandlerVantro() { NetManager::getInstance()->removeHttpMessageDelegate(this); }

void PlatformHandlerVantro::addCallback(IPlatformProcessCallback* callback) {
    if (callback && std::find(m_callbacks.begin(), m_callbacks.end(), callback) == m_callbacks.end())
        m_callbacks.push_back(callback);
}

void PlatformHandlerVantro::removeCallback(IPlatformProcessCallback* callback) {
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback), m_callbacks.end());
}

std::string PlatformHandlerVantro::sign(const Parameters& parameters, const std::string& appKey) {
    Parameters sorted = parameters;
    std::sort(sorted.begin(), sorted.end());
    std::string joined;
    for (const auto& parameter : sorted) {
        if (!joined.empty()) joined += "&";
        joined += parameter.first + "=" + parameter.second;
    }
    joined += appKey;
    return md5HexDigest(joined.data(), static_cast<unsigned>(joined.size()));
}

// The password travels in the query as the service requires; neither the URL nor the reply is logged.
void PlatformHandlerVantro::send(const char* tag, const std::string& path, const Parameters& parameters) {
    URLVariables variables;
    for (const auto& parameter : parameters) variables[parameter.first] = parameter.second;
    variables["verify"] = sign(parameters, m_strAppKey);
    NetManager::getInstance()->sendHttpRequest(tag, (m_strBaseUrl + path).c_str(), &variables, nullptr);
}

void PlatformHandlerVantro::registerAccount(const std::string& email, const std::string& password,
                                            const std::string& phone) {
    send(kRegisterTag, "/register",
         {{"uuid", uuid_string()},
          {"email", email},
          {"password", password},
          {"phone", phone},
          {"game_id", std::to_string(m_nGameId)}});
}

void PlatformHandlerVantro::login(const std::string& uuid, const std::string& email, const std::string& password) {
    send(kLoginTag, "/login",
         {{"uuid", uuid}, {"email", email}, {"password", password}, {"game_id", std::to_string(m_nGameId)}});
}

bool PlatformHandlerVantro::saveAccount(const std::string& uuid, const std::string& email,
                                        const std::string& password) {
    LocalSetting::setString(LocalSetting::kUuid, uuid);
    LocalSetting::setString(LocalSetting::kPassword, password);
    LocalSetting::setString(LocalSetting::kEmail, email);
    // On disk at once, as the password in the keychain is: a client that ends before the game
    // server's login (killed, or out of power) still knows the account at its next start.
    LocalSetting::flush();
    const bool kept = getSavedUuid() == uuid && getSavedPassword() == password &&
                      LocalSetting::getString(LocalSetting::kEmail) == email;
    getInstance()->m_bAccountLost = !kept;
    return kept;
}

std::string PlatformHandlerVantro::getSavedEmail() {
    const std::string email = LocalSetting::getString(LocalSetting::kEmail);
    if (getSavedUuid().empty() || getSavedPassword().empty() || email.empty()) return std::string();
    return email;
}

std::string PlatformHandlerVantro::getSavedPassword() { return LocalSetting::getString(LocalSetting::kPassword); }

std::string PlatformHandlerVantro::getSavedUuid() { return LocalSetting::getString(LocalSetting::kUuid); }

// A failed request while the network is down gets the login handler's network alert and the tip
// of an unreadable reply; while it is up, the callbacks hear the failure and its cause, so that the
// page takes its waiting page away and the player reads why.
void PlatformHandlerVantro::onHttpMessage(const char* tag, int code, const char* body, int length) {
    const std::string name = tag ? tag : "";
    if (name != kRegisterTag && name != kLoginTag) return;
    if (code != 0 && LoginHandler::getInstance()->isNetworkAvailable()) {
        const std::string cause = failureText(code);
        for (IPlatformProcessCallback* callback : callbacks()) {
            if (name == kRegisterTag)
                callback->onRegisterFailed(code, cause);
            else
                callback->onLoginFailed(code, cause);
        }
        return;
    }
    Json::Value root;
    const bool parsed = code == 0 && WebReply::parse(body, length, root) && root.isObject();
    if (name == kRegisterTag)
        onRegisterReply(root, parsed);
    else
        onLoginReply(root, parsed);
}

void PlatformHandlerVantro::onRegisterReply(const Json::Value& root, bool parsed) {
    if (!parsed) return showTip(QorvLanguage::getInstance()->getText(920605).c_str());
    if (root["status"].isNull()) return showTip(QorvLanguage::getInstance()->getText(920605).c_str());
    const int status = statusOf(root["status"]);
    if (status != 0) {
        const std::string desc = textOf(root["desc"]);
        for (IPlatformProcessCallback* callback : callbacks()) callback->onRegisterFailed(status, desc);
        return;
    }
    const Json::Value& data = root["data"];
    if (!data.isObject()) return showTip(QorvLanguage::getInstance()->getText(920605).c_str());
    const std::string uuid = textOf(data["uuid"]), password = textOf(data["password"]), email = textOf(data["email"]);
    saveAccount(uuid, email, password);
    for (IPlatformProcessCallback* callback : callbacks()) callback->onRegisterSuccess(uuid, email, password);
}

void PlatformHandlerVantro::onLoginReply(const Json::Value& root, bool parsed) {
    if (!parsed) return showTip(QorvLanguage::getInstance()->getText(43091).c_str());
    if (root["status"].isNull()) return showTip(QorvLanguage::getInstance()->getText(43091).c_str());
    const int status = statusOf(root["status"]);
    if (status != 0) {
        const std::string desc = textOf(root["desc"]);
        for (IPlatformProcessCallback* callback : callbacks()) callback->onLoginFailed(status, desc);
        return;
    }
    const Json::Value& data = root["data"];
    if (!data.isObject()) return showTip(QorvLanguage::getInstance()->getText(43091).c_str());
    m_strUuid = textOf(data["uuid"]);
    if (data.isMember("vantro_UNICKNAME")) m_strNickname = textOf(data["vantro_UNICKNAME"]);
    m_strPassword = textOf(data["password"]);
    m_strToken = textOf(data["token"]);
    saveAccount(m_strUuid, textOf(data["email"]), m_strPassword);
    for (IPlatformProcessCallback* callback : callbacks()) callback->onLoginSuccess();
}
