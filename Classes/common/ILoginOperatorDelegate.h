#pragma once

#include <vector>

// The login page's part in the game-server login.
class ILoginOperatorDelegate {
public:
    virtual void onServerConnected() = 0;
    virtual void onLoginFailed(int ret) = 0;
    virtual void onLoginSucceeded() = 0;
    // The account's roles on this server, in the order the server sent them.
    virtual void onRoleList(const std::vector<int>& roleIds) = 0;
    // The game server no longer knew the session (it was started anew): the page logs the
    // account in again, as its enter button does.
    virtual void onSessionEnded() = 0;

protected:
    ~ILoginOperatorDelegate() {}
};
