#include "BugFeedbackDialog.h"

#include "CallbackTable.h"
#include "GameServices.h"
#include "IPlatformBridge.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "RoleSenders.h"
#include "TypedTextInput.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/TextArea.h"

using namespace engine;
using namespace engine::extension;

namespace {

const unsigned kEmptyText = 99908;
const unsigned kTooLongText = 43102;
const unsigned kAppStoreContact = 99946;
const unsigned kPartnerContact = 99947;
const unsigned kForumContact = 99949;

std::string languageText(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

BugFeedbackDialog::BugFeedbackDialog()
    : LayoutOwner("BugFeedbackDialog",
                  {{"m_pLabelText", &m_pLabelText},
                   {"m_pInputNode", &m_pInputNode},
                   {"m_pEditBoxNode", &m_pEditBoxNode},
                   {"m_pLabelQQ", &m_pLabelQQ},
                   {"m_pLabelPhone", &m_pLabelPhone}},
                  {{"onClickSendBtn", &BugFeedbackDialog::onClickSendBtn},
                   {"onClickCloseBtn", &BugFeedbackDialog::onClickCloseBtn}}) {
    setOpenActionEnabled(false);
}

void BugFeedbackDialog::initView() {
    showContactLines();
    createTextArea();
    createEditBox();
}

const char* BugFeedbackDialog::forumEdition() { return FEEDBACK_FORUM_EDITION; }

bool BugFeedbackDialog::contactTexts(int packageSource, const std::string& bundleIdentifier, unsigned& qqText,
                                     unsigned& phoneText) {
    if (bundleIdentifier == forumEdition()) {
        qqText = kForumContact;
        phoneText = 0;
        return true;
    }
    if (packageSource != 1 && packageSource != 2 && packageSource != 3) return false;
    qqText = 0;
    phoneText = packageSource == 3 ? kAppStoreContact : kPartnerContact;
    return true;
}

void BugFeedbackDialog::showContactLines() {
    IPlatformBridge* platform = GameServices::platform();
    unsigned qq = 0;
    unsigned phone = 0;
    if (!contactTexts(platform ? platform->getPackageSource() : 0, platform ? platform->getBundleIdentifier() : "", qq,
                      phone))
        return;
    m_pLabelQQ->setString(qq ? languageText(qq).c_str() : "");
    m_pLabelPhone->setString(phone ? languageText(phone).c_str() : "");
}

void BugFeedbackDialog::createTextArea() {
    m_pTextArea = TypedTextInput::createTextArea(m_pInputNode, m_pLabelText, "", false);
}

void BugFeedbackDialog::createEditBox() {
    m_pEditBox = TypedTextInput::createEditBox(m_pInputNode, m_pLabelText, kMaxLength, this);
}

std::string BugFeedbackDialog::getText() const { return m_pTextArea ? m_pTextArea->getString() : std::string(); }

void BugFeedbackDialog::editBoxEditingDidBegin(CCEditBox* editBox) {
    TypedTextInput::beginEditing(editBox, m_pTextArea);
}

void BugFeedbackDialog::editBoxEditingDidEnd(CCEditBox* editBox) { TypedTextInput::endEditing(editBox, m_pTextArea); }

void BugFeedbackDialog::onClickSendBtn(CCObject*) {
    const std::string text = getText();
    if (text.empty()) return showMessageTips(languageText(kEmptyText).c_str());
    if (TypedTextInput::characterCount(text) > kMaxLength) return showMessageTips(languageText(kTooLongText).c_str());
    RoleSenders::sendSubmitBug(text);
    close();
}

void BugFeedbackDialog::onClickCloseBtn(CCObject*) { close(); }
