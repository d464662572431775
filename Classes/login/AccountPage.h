#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

namespace engine {
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

// The publisher-account login form of a build without a platform SDK: e-mail and password, the
// login, the way to account creation and back to the login page, which hears the outcome.
class AccountPage : public engine::CCLayer,
                    public engine::extension::CCBMemberVariableAssigner,
                    public engine::extension::CCBSelectorResolver,
                    public engine::extension::CCEditBoxDelegate {
public:
    static constexpr int kRootZOrder = 10;

    static AccountPage* create();
    ~AccountPage() override;

    bool init() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void editBoxEditingDidBegin(engine::extension::CCEditBox* box) override;
    void editBoxReturn(engine::extension::CCEditBox* box) override;

    engine::extension::CCEditBox* getMailBox() const { return m_pMailBox; }
    engine::extension::CCEditBox* getPasswordBox() const { return m_pPasswordBox; }

private:
    AccountPage() = default;

    engine::extension::CCEditBox* makeBox(engine::extension::CCScale9Sprite* background, engine::CCLabelTTF* label);
    void onClickBackBtn(engine::CCObject* sender);
    void onClickCreateAccountBtn(engine::CCObject* sender);
    void onClickLoginBtn(engine::CCObject* sender);
    void onClickModifyPasswordBtn(engine::CCObject*) {}

    engine::CCNode* m_pRoot = nullptr;
    engine::extension::CCEditBox* m_pMailBox = nullptr;
    engine::extension::CCEditBox* m_pPasswordBox = nullptr;
    engine::extension::CCScale9Sprite* m_pEditBgMail = nullptr;
    engine::extension::CCScale9Sprite* m_pEditBgPasswd = nullptr;
    engine::CCLabelTTF* m_pEditPlaceholerMail = nullptr;
    engine::CCLabelTTF* m_pEditPlaceholerPasswd = nullptr;
};
