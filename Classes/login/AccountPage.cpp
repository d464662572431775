#include "AccountPage.h"

#include "CallbackTable.h"
#include "CCDirector.h"
#include "CreateAccountPage.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ILoginPanelHost.h"
#include "LoadingPage.h"
#include "LoginEditBox.h"
#include "NextField.h"
#include "LoginHandler.h"
#include "LoginLanguage.h"
#include "PlatformHandlerVantro.h"
#include "label_nodes/CCLabelTTF.h"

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

AccountPage::AccountPage()
    : BasePage(kOwner, kLayout,
               {{"m_pEditBgMail", &m_pEditBgMail},
                {"m_pEditBgPassword", &m_pEditBgPasswd},
                {"m_pEditPlaceholderMail", &m_pEditPlaceholerMail},
                {"m_pEditPlaceholderPasswd", &m_pEditPlaceholerPasswd}},
               CallbackTable<AccountPage>({{"onClickBackBtn", &AccountPage::onClickBackBtn},
                                           {"onClickCreateAccountBtn", &AccountPage::onClickCreateAccountBtn},
                                           {"onClickLoginBtn", &AccountPage::onClickLoginBtn},
                                           {"onClickModifyPasswordBtn", &AccountPage::onClickModifyPasswordBtn}})) {}

bool AccountPage::onLoaded() {
    m_pMailBox = makeBox(m_pEditBgMail, m_pEditPlaceholerMail);
    m_pPasswordBox = makeBox(m_pEditBgPasswd, m_pEditPlaceholerPasswd);
    if (!m_pMailBox || !m_pPasswordBox) return false;
    m_pMailBox->setInputMode(kEditBoxInputModeEmailAddr);
    m_pMailBox->setMaxLength(kMailMaxLength);
    m_pPasswordBox->setInputFlag(kEditBoxInputFlagPassword);
    m_pPasswordBox->setMaxLength(kPasswordMaxLength);
    // The account the login page names stands in the form, as the player left it.
    m_pMailBox->setText(PlatformHandlerVantro::getSavedEmail().c_str());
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
    BasePage::onExit();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

void AccountPage::editBoxEditingDidBegin(CCEditBox* box) { LoginEditBox::highlightEditing(box); }

// Return in the mail box goes on to the password.
void AccountPage::editBoxReturn(CCEditBox* box) {
    CCEditBox* const fields[] = {m_pMailBox, m_pPasswordBox};
    goOnToNextField(box, fields, 2);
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
    if (ILoginPanelHost* page = dynamic_cast<ILoginPanelHost*>(getParent())) page->setMenuEnabled(true);
    close();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    release();
}
