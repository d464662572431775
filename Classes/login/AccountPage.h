#pragma once

#include "BasePage.h"
#include "GUI/CCEditBox/CCEditBox.h"

namespace engine {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

// The publisher-account login form of a build without a platform SDK: e-mail and password, the
// login, the way to account creation and back to the login page, which hears the outcome.
class AccountPage : public BasePage, public engine::extension::CCEditBoxDelegate {
public:
    static constexpr int kRootZOrder = 10;

    static AccountPage* create() { return BasePage::create<AccountPage>(); }

    void onExit() override;

    void editBoxEditingDidBegin(engine::extension::CCEditBox* box) override;
    void editBoxReturn(engine::extension::CCEditBox* box) override;

    engine::extension::CCEditBox* getMailBox() const { return m_pMailBox; }
    engine::extension::CCEditBox* getPasswordBox() const { return m_pPasswordBox; }

private:
    friend class ListPageSupport;
    AccountPage();

    bool onLoaded() override;
    int rootZOrder() const override { return kRootZOrder; }

    engine::extension::CCEditBox* makeBox(engine::extension::CCScale9Sprite* background, engine::CCLabelTTF* label);
    const char* backSelector() const override { return "onClickBackBtn"; }
    void onClickBackBtn(engine::CCObject* sender);
    void onClickCreateAccountBtn(engine::CCObject* sender);
    void onClickLoginBtn(engine::CCObject* sender);
    void onClickModifyPasswordBtn(engine::CCObject*) {}

    engine::extension::CCEditBox* m_pMailBox = nullptr;
    engine::extension::CCEditBox* m_pPasswordBox = nullptr;
    engine::extension::CCScale9Sprite* m_pEditBgMail = nullptr;
    engine::extension::CCScale9Sprite* m_pEditBgPasswd = nullptr;
    engine::CCLabelTTF* m_pEditPlaceholerMail = nullptr;
    engine::CCLabelTTF* m_pEditPlaceholerPasswd = nullptr;
};
