#pragma once

#include <string>

#include "BasePage.h"
#include "ILoginOperatorDelegate.h"
#include "ILoginPanelHost.h"
#include "IPlatformProcessCallback.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCMenuItemImage;
}  // namespace engine

// The page the player logs in on: the account that will log in, the chosen game server and the
// client version, with the account, server and enter buttons. It makes sure an account is logged
// in and the server's address is known, asks for the login token, connects and answers the login
// handler's events.
class LoginPage : public BasePage,
                  public ILoginOperatorDelegate,
                  public IPlatformProcessCallback,
                  public ILoginPanelHost {
public:
    static constexpr int kTag = 3001;
    static constexpr int kRootZOrder = 10;
    static constexpr int kMenuTag = 1;
    static constexpr int kChildZOrder = 100;
    static constexpr int kAccountPageTag = 101;
    static constexpr int kServerListTag = 102;

    static LoginPage* create() { return BasePage::create<LoginPage>(); }
    ~LoginPage() override;

    void showServer(int serverId) override;
    void setMenuEnabled(bool enabled) override;
    void refreshAccount();
    void refreshServerListPage();

    void onServerConnected() override;
    void onLoginFailed(int ret) override;
    void onLoginSucceeded() override;
    void onRoleList(const std::vector<int>& roleIds) override;
    void onSessionEnded() override;
    void onEnter() override;

    void onRegisterSuccess(const std::string& uuid, const std::string& email, const std::string& password) override;
    void onRegisterFailed(int status, const std::string& desc) override;
    void onLoginSuccess() override;
    void onLoginFailed(int status, const std::string& desc) override;

    void onClickAccountBtn(engine::CCObject* sender);
    void onClickServerBtn(engine::CCObject* sender);
    void onClickLoginBtn(engine::CCObject* sender);

    const std::string& getAccountName() const { return m_strAccountName; }
    bool isMenuEnabled() const;

private:
    friend class ListPageSupport;
    LoginPage();

    bool onLoaded() override;
    int rootZOrder() const override { return kRootZOrder; }
    bool sdkEnabled() const;
    void setAccountName(const std::string& name);
    void prepareEnter();
    void onServerResolved(engine::CCObject* result);
    void enter();
    void disableMenuForAWhile();
    void enableMenu();

    std::string m_strAccountName;
    bool m_bAwaitingAccountLogin = false;
    bool m_bEnterOnShow = false;
    engine::CCLabelTTF* m_pLabelAccount = nullptr;
    engine::CCLabelTTF* m_pLabelServer = nullptr;
    engine::CCLabelTTF* m_pVersion = nullptr;
    engine::CCMenuItem* m_pEnterGameBtn = nullptr;
    engine::CCMenuItemImage* m_pSpriteBG1 = nullptr;
    engine::CCMenuItemImage* m_pSpriteBG2 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc1 = nullptr;
    engine::CCLabelTTF* m_pLabelDesc2 = nullptr;
};
