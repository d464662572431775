#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "LoginServices.h"
#include "MessageDispatcherReceivers.h"
#include "base/net/IHttpMessageDelegate.h"
#include "cocoa/CCObject.h"

class ILoginOperatorDelegate;
class URLVariables;

namespace Json {
class Value;
}

// The client's way into the game: the web endpoints (server list, start-up notice, version and
// resource checks, login token), then the chosen game server: connect, log in, select or create
// the role and keep the connection alive.
class LoginHandler : public engine::CCObject, public IHttpMessageDelegate, public IConnectionObserver {
public:
    static const int kDefaultPlatformId = 100;
    static const int kGameId = 81000000;

    static LoginHandler* getInstance();

    void setServices(const LoginServices& services) { m_services = services; }
    const LoginServices& getServices() const { return m_services; }
    // The network as the app's reachability sees it; reachable when the app tells nothing.
    bool isNetworkAvailable() const { return networkAvailable(); }
    void showNetworkUnavailableAlert() const {
        if (m_services.showNetworkUnavailableAlert) m_services.showNetworkUnavailableAlert();
    }

    void setPlatformId(int platformId) { m_nPlatformId = platformId; }
    int getPlatformId() const { return m_nPlatformId; }
    void setLoginUrl(const std::string& url) { m_strLoginUrl = url; }
    const std::string& getLoginUrl() const { return m_strLoginUrl; }

    // Web requests.
    void requestServerList(int platformId);
    void requestStartupPage(int platformId);
    void checkUpdate(int platformId, const std::string& bundleIdentifier, const std::string& version,
                     const std::string& device, const std::string& sourceCode);
    void checkResourceUpdate(int platformId, const std::string& bundleId, const std::string& bundleVersion,
                             const std::string& device, const std::string& resourceVersion, const std::string& flag);
    void requestLoginToken(const std::string& uuid, const std::string& password, int platform, bool connectOnToken);
    void onHttpMessage(const char* tag, int code, const char* body, int length) override;

    // The game server.
    // The login page registers itself; a login refused in the game is told by the page that comes next.
    void setLoginDelegate(ILoginOperatorDelegate* delegate);
    void connectGameServer();
    void sendLogin();
    void selectRole(int roleId);
    void createRole(const std::string& roleName, int pickedCardId);
    void stopKeepAlive();
    // The client's run is over: nothing stays scheduled on its director, and its token, login and
    // chosen role go with its connection, so that a client started after it logs in anew.
    void forgetSession();

    void recvKeepAlive(const char* body, int length);
    void recvLogin(const char* body, int length);
    void recvSelect(const char* body, int length);
    void recvCreate(const char* body, int length);

    void onConnected() override;
    void onConnectFailed(uint32_t connectionId) override;
    void onDisconnected(uint32_t connectionId) override { onConnectionClosed(connectionId); }
    // A reply the login, the role's selection or its creation awaits that cannot be read ends the
    // wait at once: the player is told on the login page, whose enter button logs in again. After the
    // login the dispatcher's log line and count are all.
    void onUnreadableReply(uint32_t commandId, UnreadableReply cause) override;
    void onConnectionClosed(uint32_t connectionId);

    void setKeepAlive(bool on);
    void onKeepAliveTick(float dt);
    // A server that takes the login, the role's selection or its creation and never answers it
    // counts as lost after a keep-alive interval.
    void onLoginReplyOverdue(float dt);
    void onServerListRetryDue(float dt);

    bool isLoggedIn() const { return m_bLoggedIn; }
    bool isTokenReceived() const { return m_bTokenReceived; }
    bool isKeepAliveScheduled() const { return m_bKeepAliveScheduled; }
    // No keep-alive tick has passed since the server's last keep-alive reply.
    bool isKeepAliveAnswered() const { return m_fKeepAliveElapsed == 0; }
    bool hasToken() const { return !m_strToken.empty(); }
    int getSelectedRoleId() const { return m_nSelectedRoleId; }
    void setSelectedRoleId(int roleId) { m_nSelectedRoleId = roleId; }
    int getConnectFailCount() const { return m_nConnectFailCount; }

private:
    LoginHandler();
    ~LoginHandler() override;

    void send(const char* tag, const std::string& url, URLVariables& parameters);
    void onRequestFailed(const std::string& tag, int code);
    void onTokenReply(const Json::Value& root, bool parsed);
    void onServerListReply(const Json::Value& root, bool parsed);
    void onStartupPageReply(const Json::Value& root, bool parsed);
    void onCheckUpdateReply(const Json::Value& root, bool parsed);
    void onResourceCheckReply(const Json::Value& root, bool parsed);
    void retryServerList();
    void serverListFailed();
    void storeServerList(const Json::Value& list);
    void tokenRefused();
    void awaitLoginReply(bool on);
    void onRoleLess();
    void onReloginRefused(int ret);
    // Reports a reply the handler cannot decode to the dispatcher, which tells it back.
    void undecodable(uint32_t commandId) const;
    void reportRole(int roleId, const std::string& roleName, bool created);
    bool networkAvailable() const;
    std::string currentSceneName() const;
    void showTip(const std::string& text) const;
    void hideLoadingPage() const;

    bool m_bLoggedIn = false;
    bool m_bTokenReceived = false;
    bool m_bConnectOnToken = false;
    bool m_bKeepAliveScheduled = false;
    std::string m_strToken;
    int m_nSelectedRoleId = -1;
    std::string m_strLoginUrl;
    int m_nPlatformId = kDefaultPlatformId;
    ILoginOperatorDelegate* m_pLoginDelegate = nullptr;
    unsigned m_nKeepAliveInterval = 15;
    float m_fKeepAliveElapsed = 0;
    int m_nConnectFailCount = 0;
    std::time_t m_tServerListRequestTime = 0;
    // Server-list replies that could not be read, each asked again after a longer pause.
    int m_nServerListRetries = 0;
    // The result of a login refused after a reconnect in the game, for the next login page; 0: none.
    // A login sent again after a reconnect was refused: the login page that comes logs in anew.
    bool m_bSessionEnded = false;
    // A language text for the next login page, told as it registers; 0: none.
    int m_nTextForLoginPage = 0;
    bool m_bLoginReplyAwaited = false;
    LoginServices m_services;
};
