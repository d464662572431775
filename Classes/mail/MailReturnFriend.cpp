#include "MailReturnFriend.h"

#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "TypedTextInput.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/TextArea.h"

using namespace engine;
using namespace engine::extension;

namespace {

const int kPromptTag = 2;
const int kInputHolderTag = 3;
const unsigned char kShadeOpacity = 204;
const unsigned kEmptyText = 28004;
const unsigned kTooLongText = 28005;

}  // namespace

MailReturnFriend::MailReturnFriend()
    : LayoutOwner("MailReturnFriend", {},
                  {{"onClickSendBtn", &MailReturnFriend::onClickSendBtn},
                   {"onClickQuitBtn", &MailReturnFriend::onClickQuitBtn}}) {
    setOpenActionEnabled(false);
}

void MailReturnFriend::onLoaded() {
    CCDialog::onLoaded();
    setMaskOpacity(kShadeOpacity);
    CCNode* root = getRootNode();
    if (!root) return;
    m_pPrompt = dynamic_cast<CCLabelTTF*>(root->getChildByTag(kPromptTag));
    m_pInputHolder = root->getChildByTag(kInputHolderTag);
    if (!m_pPrompt || !m_pInputHolder) return;
    createTextArea();
    createEditBox();
}

void MailReturnFriend::createTextArea() {
    m_pTextArea = TypedTextInput::createTextArea(m_pInputHolder, m_pPrompt, "", false);
}

void MailReturnFriend::createEditBox() {
    m_pEditBox = TypedTextInput::createEditBox(m_pInputHolder, m_pPrompt, kMaxLength, this);
}

std::string MailReturnFriend::getText() const { return m_pTextArea ? m_pTextArea->getString() : std::string(); }

void MailReturnFriend::editBoxEditingDidBegin(CCEditBox* editBox) {
    TypedTextInput::beginEditing(editBox, m_pTextArea);
}

void MailReturnFriend::editBoxEditingDidEnd(CCEditBox* editBox) { TypedTextInput::endEditing(editBox, m_pTextArea); }

void MailReturnFriend::onClickQuitBtn(CCObject*) { close(); }

void MailReturnFriend::onClickSendBtn(CCObject*) {
    const std::string text = getText();
    if (text.empty()) return showMessageTips(QorvLanguage::getInstance()->getText(kEmptyText).c_str());
    if (TypedTextInput::characterCount(text) > kMaxLength)
        return showMessageTips(QorvLanguage::getInstance()->getText(kTooLongText).c_str());
    Notification::post<kMailReplyReady>(static_cast<CCObject*>(this));
}
