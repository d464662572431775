#include "AccountPage.h"

#include "CCDirector.h"
#include "CreateAccountPage.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "LoginEditBox.h"
#include "LoginHandler.h"
#include "LoginLanguage.h"
#include "LoginPage.h"
#include "PlatformHandlerVantro.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"

using namespace engine;
using namespace engine::extension;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "AccountPage";

const char* const kLayout = "ui_ccb/doologinpage.ccbi";
const unsigned kMailMissing = 910101;
const unsigned kPasswordMissing = 910103;
const int kMailMaxLength = 50;
const int kPasswordMaxLength = 10;
const int kLoadingSeconds = 15;

}  // namespace

AccountPage* AccountPage::create() {
    AccountPage* page = new AccountPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

AccountPage::~AccountPage() {
    CC_SAFE_RELEASE(m_pEditBgMail);
    CC_SAFE_RELEASE(m_pEditBgPasswd);
    CC_SAFE_RELEASE(m_pEditPlaceholerMail);
    CC_SAFE_RELEASE(m_pEditPlaceholerPasswd);
}

bool AccountPage::init() {
    if (!CCLayer::init()) return false;
    m_pRoot = createNodeFromCCBI(kLayout, this);
    if (!m_pRoot || !m_pEditBgMail || !m_pEditBgPasswd || !m_pEditPlaceholerMail || !m_pEditPlaceholerPasswd) {
        CCLog("AccountPage: %s cannot be read or lacks a field", kLayout);
        return false;
    }
    addChild(m_pRoot, kRootZOrder);
    m_pMailBox = makeBox(m_pEditBgMail, m_pEditPlaceholerMail);
    m_pPasswordBox = makeBox(m_pEditBgPasswd, m_pEditPlaceholerPasswd);
    if (!m_pMailBox || !m_pPasswordBox) return false;
    m_pMailBox->setInputMode(kEditBoxInputModeEmailAddr);
    m_pMailBox->setMaxLength(kMailMaxLength);
    m_pPasswordBox->setInputFlag(kEditBoxInputFlagPassword);
    m_pPasswordBox->setMaxLength(kPasswordMaxLength);
    return true;
}

CCEditBox* AccountPage::makeBox(CCScale9Sprite* background, CCLabelTTF* label) {
    CCNode* parent = background->getParent();
    CCEditBox* box = LoginEditBox::createFromLayout(background, label, this);
    if (!box || !parent) return nullptr;
    parent->addChild(box);
    label->removeFromParentAndCleanup(true);
    return box;
}

void AccountPage::onExit() {
    CCLayer::onExit();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

bool AccountPage::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pEditBgMail") return bindCCBMember(m_pEditBgMail, node, kOwner, memberName);
    if (name == "m_pEditBgPassword") return bindCCBMember(m_pEditBgPasswd, node, kOwner, memberName);
    if (name == "m_pEditPlaceholderMail") return bindCCBMember(m_pEditPlaceholerMail, node, kOwner, memberName);
    if (name == "m_pEditPlaceholderPasswd") return bindCCBMember(m_pEditPlaceholerPasswd, node, kOwner, memberName);
    return false;
}

SEL_MenuHandler AccountPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickBackBtn") return menu_selector(AccountPage::onClickBackBtn);
    if (selector == "onClickCreateAccountBtn") return menu_selector(AccountPage::onClickCreateAccountBtn);
    if (selector == "onClickLoginBtn") return menu_selector(AccountPage::onClickLoginBtn);
    if (selector == "onClickModifyPasswordBtn") return menu_selector(AccountPage::onClickModifyPasswordBtn);
    return nullptr;
}

void AccountPage::editBoxEditingDidBegin(CCEditBox* box) { LoginEditBox::highlightEditing(box); }

// Return in the mail box goes on to the password.
void AccountPage::editBoxReturn(CCEditBox* box) {
    if (box == m_pMailBox) m_pPasswordBox->touchDownAction(nullptr, CCControlEventTouchUpInside);
}

void AccountPage::onClickLoginBtn(CCObject*) {
    const std::string mail = m_pMailBox->getText();
    const std::string password = m_pPasswordBox->getText();
    login::LoginLanguage* texts = login::LoginLanguage::getInstance();
    if (mail.empty()) return GameServices::ui().showMessageTips(texts->getText(kMailMissing));
    if (password.empty()) return GameServices::ui().showMessageTips(texts->getText(kPasswordMissing));
    LoginHandler* handler = LoginHandler::getInstance();
    if (!handler->isNetworkAvailable()) {
        handler->showNetworkUnavailableAlert();
        return;
    }
    if (LoadingPage* loading = LoadingPage::getInstance())
        loading->showWithMode(LoadingPage::kModeLogin, kLoadingSeconds);
    PlatformHandlerVantro::getInstance()->login("", mail, password);
}

void AccountPage::onClickCreateAccountBtn(CCObject*) {
    if (CCScene* scene = CreateAccountPage::scene()) CCDirector::sharedDirector()->pushScene(scene);
}

void AccountPage::onClickBackBtn(CCObject*) {
    retain();
    if (LoginPage* page = dynamic_cast<LoginPage*>(getParent())) page->setMenuEnabled(true);
    removeFromParentAndCleanup(true);
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    release();
}
