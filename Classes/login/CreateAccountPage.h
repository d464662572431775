#pragma once

#include "BasePage.h"
#include "GUI/CCEditBox/CCEditBox.h"

namespace engine {
class CCScene;
}

// The form that registers a new publisher account: e-mail, password, its confirmation and an
// optional phone number. The login page hears the outcome and pops this page's scene on success.
class CreateAccountPage : public BasePage, public engine::extension::CCEditBoxDelegate {
public:
    enum InputBoxIndex {
        kInputBoxIndexMail = 0,
        kInputBoxIndexPasswd = 1,
        kInputBoxIndexConfirmPasswd = 2,
        kInputBoxIndexPhoneNum = 3,
        kInputBoxCount = 4,
    };
    static constexpr int kBackgroundTag = 1;
    static constexpr int kLabelTag = 2;
    static constexpr int kEditBoxTag = 10;
    static const char* const kSceneName;

    static CreateAccountPage* create() { return BasePage::create<CreateAccountPage>(); }
    // A scene named "CreateAccountPage" with the page as its main layer.
    static engine::CCScene* scene() { return BasePage::scene<CreateAccountPage>(kSceneName); }

    void onEnter() override;

    void editBoxEditingDidBegin(engine::extension::CCEditBox* box) override;
    void editBoxReturn(engine::extension::CCEditBox* box) override;

    engine::extension::CCEditBox* getEditBox(int index) const { return m_pEditBox[index]; }

private:
    friend class ListPageSupport;
    CreateAccountPage();

    bool onLoaded() override;
    int rootZOrder() const override;

    void makeBox(int index);
    std::string text(int index) const;
    const char* backSelector() const override { return "onClickBack"; }
    void onClickBack(engine::CCObject* sender);
    void onClickCreate(engine::CCObject* sender);

    engine::extension::CCEditBox* m_pEditBox[kInputBoxCount] = {};
    engine::CCNode* m_pEditNode[kInputBoxCount] = {};
};
