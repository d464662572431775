#include "CreateAccountPage.h"

#include "CallbackTable.h"
#include "CCDirector.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "LoginEditBox.h"
#include "NextField.h"
#include "LoginHandler.h"
#include "LoginLanguage.h"
#include "PlatformHandlerVantro.h"
#include "SceneManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBLoading.h"

using namespace engine;
using namespace engine::extension;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "CreateAccountPage";

const char* const kLayout = "ui_ccb/loginregister.ccbi";
const char* const kMemberNames[] = {"m_pEditNodeMail", "m_pEditNodePasswd", "m_pEditNodeConfirmPasswd",
                                    "m_pEditNodePhoneNum"};
const int kMaxLengths[] = {50, 10, 10, 15};
const unsigned kMailMissing = 910101;
const unsigned kPasswordMissing = 910103;
const unsigned kConfirmationMissing = 910104;
const unsigned kConfirmationDiffers = 910105;
const int kRootZOrder = 10;
const int kLoadingSeconds = 15;

void showText(unsigned id) { GameServices::ui().showMessageTips(login::LoginLanguage::getInstance()->getText(id)); }

}  // namespace

const char* const CreateAccountPage::kSceneName = "CreateAccountPage";

CreateAccountPage::CreateAccountPage()
    : BasePage(kOwner, kLayout,
               {{kMemberNames[kInputBoxIndexMail], &m_pEditNode[kInputBoxIndexMail]},
                {kMemberNames[kInputBoxIndexPasswd], &m_pEditNode[kInputBoxIndexPasswd]},
                {kMemberNames[kInputBoxIndexConfirmPasswd], &m_pEditNode[kInputBoxIndexConfirmPasswd]},
                {kMemberNames[kInputBoxIndexPhoneNum], &m_pEditNode[kInputBoxIndexPhoneNum]}},
               CallbackTable<CreateAccountPage>({{"onClickBack", &CreateAccountPage::onClickBack},
                                                 {"onClickCreate", &CreateAccountPage::onClickCreate}})) {}

int CreateAccountPage::rootZOrder() const { return kRootZOrder; }

bool CreateAccountPage::onLoaded() {
    for (int i = 0; i < kInputBoxCount; ++i) makeBox(i);
    if (m_pEditBox[kInputBoxIndexPasswd]) m_pEditBox[kInputBoxIndexPasswd]->setInputFlag(kEditBoxInputFlagPassword);
    if (m_pEditBox[kInputBoxIndexConfirmPasswd])
        m_pEditBox[kInputBoxIndexConfirmPasswd]->setInputFlag(kEditBoxInputFlagPassword);
    if (m_pEditBox[kInputBoxIndexMail]) m_pEditBox[kInputBoxIndexMail]->setInputMode(kEditBoxInputModeEmailAddr);
    if (m_pEditBox[kInputBoxIndexPhoneNum])
        m_pEditBox[kInputBoxIndexPhoneNum]->setInputMode(kEditBoxInputModePhoneNumber);
    for (int i = 0; i < kInputBoxCount; ++i)
        if (m_pEditBox[i]) m_pEditBox[i]->setMaxLength(kMaxLengths[i]);
    setScale(getScreenFitScale());
    return true;
}

void CreateAccountPage::makeBox(int index) {
    CCNode* holder = m_pEditNode[index];
    if (!holder) return;
    CCScale9Sprite* background = dynamic_cast<CCScale9Sprite*>(holder->getChildByTag(kBackgroundTag));
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(holder->getChildByTag(kLabelTag));
    if (!background || !label) return;
    const int z = background->getZOrder();
    CCEditBox* box = LoginEditBox::createFromLayout(background, label, this);
    if (!box) return;
    holder->addChild(box, z, kEditBoxTag);
    label->removeFromParentAndCleanup(true);
    m_pEditBox[index] = box;
}

void CreateAccountPage::onEnter() {
    BasePage::onEnter();
    SceneManager::getInstance()->addLaceBorder(this);
}

void CreateAccountPage::editBoxEditingDidBegin(CCEditBox* box) { LoginEditBox::highlightEditing(box); }

// Return goes on to the next field, as a form of several fields does at a keyboard.
void CreateAccountPage::editBoxReturn(CCEditBox* box) { goOnToNextField(box, m_pEditBox, kInputBoxCount); }

std::string CreateAccountPage::text(int index) const {
    return m_pEditBox[index] ? std::string(m_pEditBox[index]->getText()) : std::string();
}

void CreateAccountPage::onClickBack(CCObject*) { CCDirector::sharedDirector()->popScene(); }

// The confirmation must also match: an account whose password the player mistyped once could not
// be logged in to again.
void CreateAccountPage::onClickCreate(CCObject*) {
    const std::string mail = text(kInputBoxIndexMail), password = text(kInputBoxIndexPasswd);
    const std::string confirmation = text(kInputBoxIndexConfirmPasswd);
    if (mail.empty()) return showText(kMailMissing);
    if (password.empty()) return showText(kPasswordMissing);
    if (confirmation.empty()) return showText(kConfirmationMissing);
    if (confirmation != password) return showText(kConfirmationDiffers);
    LoginHandler* handler = LoginHandler::getInstance();
    if (!handler->isNetworkAvailable()) return handler->showNetworkUnavailableAlert();
    PlatformHandlerVantro::getInstance()->registerAccount(mail, password, text(kInputBoxIndexPhoneNum));
    if (LoadingPage* loading = LoadingPage::getInstance())
        loading->showWithMode(LoadingPage::kModeLogin, kLoadingSeconds);
}
