#pragma once

// The login page as the account page and the server list it opens over itself see it: the
// server a panel chose and the page's menu, disabled while a panel is open.
class ILoginPanelHost {
public:
    virtual ~ILoginPanelHost() = default;
    virtual void showServer(int serverId) = 0;
    virtual void setMenuEnabled(bool enabled) = 0;
};
