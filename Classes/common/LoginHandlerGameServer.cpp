// The game-server half of the login handler: connection events, login, role selection and
// creation, and the keep-alive.
#include "LoginHandler.h"
#include "Notification.h"
#include "NotificationIds.h"

#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "GameConfig.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "ILoginOperatorDelegate.h"
#include "LocalSetting.h"
#include "MessageDispatcher.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "SenderWrapper.h"
#include "base/net/NetManager.h"
#include "platform/CCLog.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

using namespace engine;

namespace {

const int kGivenUpText = 43097;
const int kUnreadableReplyText = 921200;
const int kMaxConnectFailures = 3;

template <class Message>
bool parse(const char* body, int length, Message& message) {
    return body && length >= 0 && message.ParseFromArray(body, length);
}

}  // namespace

void LoginHandler::connectGameServer() {
    MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
    if (NetManager::getInstance()->isConnected(dispatcher->currentServerId()))
        dispatcher->reconnectToDefaultServer();
    else
        dispatcher->connectToDefaultServer();
}

void LoginHandler::onConnected() {
    if (m_pLoginDelegate)
        m_pLoginDelegate->onServerConnected();
    else if (!m_strToken.empty())
        sendLogin();
    m_nConnectFailCount = 0;
}

void LoginHandler::sendLogin() {
    if (m_strToken.empty()) return;
    const std::string version = m_services.bundleVersion ? m_services.bundleVersion() : std::string();
    std::string sp, mac;
    if (m_services.isSdkEnabled && m_services.isSdkEnabled()) {
        if (m_services.subPlatform) sp = m_services.subPlatform();
        if (m_services.platformValue) mac = m_services.platformValue("UDID");
    }
    const bool sent =
        SenderWrapper::getInstance()->sendLogin(m_strToken, true, sp, version, mac.empty() ? nullptr : mac.c_str());
    // A connection that closed before the login went out keeps the session: its close brings the
    // network-broken dialog, whose retry logs in with the same token.
    if (!sent && NetManager::getInstance()->isConnected(MessageDispatcher::getInstance()->currentServerId()))
        m_strToken.clear();
    awaitLoginReply(sent);
    m_bLoggedIn = false;
}

void LoginHandler::awaitLoginReply(bool on) {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    if (m_bLoginReplyAwaited) scheduler->unscheduleSelector(schedule_selector(LoginHandler::onLoginReplyOverdue), this);
    m_bLoginReplyAwaited = on;
    if (on)
        scheduler->scheduleSelector(schedule_selector(LoginHandler::onLoginReplyOverdue), this,
                                    static_cast<float>(m_nKeepAliveInterval), 0, 0, false);
}

void LoginHandler::onLoginReplyOverdue(float) {
    m_bLoginReplyAwaited = false;
    onConnectionClosed(MessageDispatcher::getInstance()->currentServerId());
}

// The role's selection and creation are awaited as the login is: a server that answers them with
// anything else, or not at all, is lost after a keep-alive interval, and the player is told.
void LoginHandler::selectRole(int roleId) {
    awaitLoginReply(SenderWrapper::getInstance()->sendSelect(static_cast<uint32_t>(roleId)) != 0);
}

void LoginHandler::createRole(const std::string& roleName, int pickedCardId) {
    awaitLoginReply(SenderWrapper::getInstance()->sendCreate(roleName, static_cast<uint32_t>(pickedCardId)) != 0);
}

void LoginHandler::stopKeepAlive() {
    awaitLoginReply(false);
    m_bLoggedIn = false;
    m_fKeepAliveElapsed = 0;
    setKeepAlive(false);
}

void LoginHandler::forgetSession() {
    stopKeepAlive();
    m_bTokenReceived = false;
    m_bConnectOnToken = false;
    m_strToken.clear();
    m_nSelectedRoleId = -1;
    m_nConnectFailCount = 0;
    m_nServerListRetries = 0;
    m_bSessionEnded = false;
    m_nTextForLoginPage = 0;
}

void LoginHandler::recvKeepAlive(const char*, int) { m_fKeepAliveElapsed = 0; }

void LoginHandler::recvLogin(const char* body, int length) {
    brel::S2C_Login reply;
    if (!parse(body, length, reply)) {
        undecodable(brel::ID_S2C_Login);
        return;
    }
    awaitLoginReply(false);
    if (reply.ret() != 0) {
        CCLogNotice("the game server refused the login (result %d)", static_cast<int>(reply.ret()));
        hideLoadingPage();
        if (m_pLoginDelegate)
            m_pLoginDelegate->onLoginFailed(static_cast<int>(reply.ret()));
        else
            onReloginRefused(static_cast<int>(reply.ret()));
        return;
    }
    CCLogInfo("logged in to the game server");
    GameConfig::getInstance()->rememberDefaultServer();
    LocalSetting::flush();
    if (m_pLoginDelegate) m_pLoginDelegate->onLoginSucceeded();
    if (reply.role_id_size() > 0) {
        std::vector<int> roles(reply.role_id().begin(), reply.role_id().end());
        if (m_pLoginDelegate)
            m_pLoginDelegate->onRoleList(roles);
        else
            selectRole(m_nSelectedRoleId >= 1 ? m_nSelectedRoleId : roles.front());
    } else {
        const std::string scene = currentSceneName();
        if (scene == "openAnimationPage" || scene == "select_hero_page") {
            hideLoadingPage();
            return;
        }
        onRoleLess();
    }
    m_bLoggedIn = true;
    m_fKeepAliveElapsed = 0;
    setKeepAlive(true);
}

// Without the login page a refused login is the one sent again after a reconnect in the game: the
// server no longer takes the session (it was started anew, or the account was frozen). The player
// goes back to the login page, which logs the account in again with a new token; refused again,
// the page tells why.
void LoginHandler::onReloginRefused(int) {
    m_strToken.clear();
    m_bTokenReceived = false;
    m_bSessionEnded = true;
    SceneManager::getInstance()->relogin(true);
}

void LoginHandler::undecodable(uint32_t commandId) const {
    MessageDispatcher::getInstance()->reportUnreadable(commandId, UnreadableReply::UndecodableBody);
}

// The server's answer cannot be read: the session's login, selection or creation ended in nothing,
// so the player goes back to the login page (or stays on it) and is told there.
void LoginHandler::onUnreadableReply(uint32_t, UnreadableReply) {
    if (!m_bLoginReplyAwaited) return;
    stopKeepAlive();
    hideLoadingPage();
    if (m_pLoginDelegate) {
        if (m_services.showConfirm) m_services.showConfirm(kUnreadableReplyText);
        return;
    }
    m_nTextForLoginPage = kUnreadableReplyText;
    SceneManager::getInstance()->relogin(true);
}

void LoginHandler::setLoginDelegate(ILoginOperatorDelegate* delegate) {
    m_pLoginDelegate = delegate;
    if (delegate && m_nTextForLoginPage != 0) {
        if (m_services.showConfirm) m_services.showConfirm(m_nTextForLoginPage);
        m_nTextForLoginPage = 0;
    }
    if (!delegate || !m_bSessionEnded) return;
    m_bSessionEnded = false;
    delegate->onSessionEnded();
}

// A new player on this server: the opening animation, or straight to role creation.
void LoginHandler::onRoleLess() {
    const int source = m_services.packageSource ? m_services.packageSource() : 0;
    if (source == 1 || source == 3)
        Notification::post<kOpenOpeningAnimation>();
    else if (m_services.startRoleCreation)
        m_services.startRoleCreation();
    else
        Notification::post<kOpenRoleCreation>();
}

void LoginHandler::recvSelect(const char* body, int length) {
    brel::S2C_Select reply;
    if (!parse(body, length, reply)) {
        undecodable(brel::ID_S2C_Select);
        return;
    }
    awaitLoginReply(false);
    if (reply.ret() != 0) {
        LocalSetting::setBool(LocalSetting::kHasHero, false);
        m_nSelectedRoleId = -1;
        return;
    }
    if (reply.role_id() == 0) return;
    LocalSetting::setBool(LocalSetting::kHasHero, true);
    m_nSelectedRoleId = static_cast<int>(reply.role_id());
    GameHandler::getInstance()->setRoleId(reply.role_id());
    GameHandler::getInstance()->sendInitRequests();
    reportRole(m_nSelectedRoleId, std::string(), false);
}

void LoginHandler::recvCreate(const char* body, int length) {
    brel::S2C_Create reply;
    if (!parse(body, length, reply)) {
        undecodable(brel::ID_S2C_Create);
        return;
    }
    awaitLoginReply(false);
    if (reply.ret() != 0) {
        LocalSetting::setBool(LocalSetting::kHasHero, false);
        m_nSelectedRoleId = -1;
        Notification::post<kRoleCreated>(nullptr, CCInteger::create(static_cast<int>(reply.ret())));
        return;
    }
    if (reply.role_id() == 0) return;
    LocalSetting::setBool(LocalSetting::kHasHero, true);
    m_nSelectedRoleId = static_cast<int>(reply.role_id());
    GameHandler::getInstance()->setRoleId(reply.role_id());
    SenderWrapper::getInstance()->header[2] = reply.role_id();
    Notification::post<kRoleCreated>(nullptr, CCInteger::create(0), CCInteger::create(m_nSelectedRoleId));
    GameHandler::getInstance()->sendInitRequests();
    reportRole(m_nSelectedRoleId, reply.role_name(), true);
}

void LoginHandler::reportRole(int roleId, const std::string& roleName, bool created) {
    if (!m_services.isSdkEnabled || !m_services.isSdkEnabled() || !m_services.loginSuccess) return;
    m_services.loginSuccess({{"role_id", std::to_string(roleId)},
                             {"role_name", roleName},
                             {"server_id", std::to_string(GameConfig::getInstance()->getDefaultServerIdValue())},
                             {"create", created ? "true" : "false"}});
}

void LoginHandler::setKeepAlive(bool on) {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    if (on && !m_bKeepAliveScheduled) {
        scheduler->scheduleSelector(schedule_selector(LoginHandler::onKeepAliveTick), this,
                                    static_cast<float>(m_nKeepAliveInterval), false);
        m_bKeepAliveScheduled = true;
    } else if (!on && m_bKeepAliveScheduled) {
        scheduler->unscheduleSelector(schedule_selector(LoginHandler::onKeepAliveTick), this);
        m_bKeepAliveScheduled = false;
    }
}

void LoginHandler::onKeepAliveTick(float dt) {
    if (!m_bLoggedIn) return;
    if (m_fKeepAliveElapsed > static_cast<float>(m_nKeepAliveInterval))
        onConnectionClosed(MessageDispatcher::getInstance()->currentServerId());
    m_fKeepAliveElapsed += dt;
    SenderWrapper::getInstance()->sendKeepAlive();
}

void LoginHandler::onConnectionClosed(uint32_t connectionId) {
    if (currentSceneName() == "openAnimationPage") return;
    awaitLoginReply(false);
    m_bLoggedIn = false;
    if (m_services.showNetworkBroken) m_services.showNetworkBroken(connectionId);
}

void LoginHandler::onConnectFailed(uint32_t connectionId) {
    awaitLoginReply(false);
    m_bLoggedIn = false;
    const int failures = ++m_nConnectFailCount;
    const bool reachable = networkAvailable();
    if (!reachable) {
        if (failures >= 2 && m_services.showNetworkUnavailableAlert) m_services.showNetworkUnavailableAlert();
        return;
    }
    if (failures <= kMaxConnectFailures) {
        if (m_services.showNetworkBroken) m_services.showNetworkBroken(connectionId);
        return;
    }
    hideLoadingPage();
    const std::string scene = currentSceneName();
    if (!scene.empty() && scene != "loading_scene") SceneManager::getInstance()->relogin(true);
    showTip(QorvLanguage::getInstance()->getText(kGivenUpText));
}
