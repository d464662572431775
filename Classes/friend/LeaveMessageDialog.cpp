#include "LeaveMessageDialog.h"

#include "CallbackTable.h"
#include "BlackWords.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "MakeFriendDialog.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "FriendSenders.h"
#include "TypedTextInput.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/TextArea.h"

using namespace engine;
using namespace engine::extension;

namespace {

const unsigned kForbiddenWordText = 43078;

}  // namespace

LeaveMessageDialog::LeaveMessageDialog()
    : LayoutOwner("LeaveMessageDialog",
                  {{"m_pLabelText", &m_pLabelText},
                   {"m_pInputNode", &m_pInputNode},
                   {"m_pEditBoxBG", &m_pEditBoxBG},
                   {"m_pEditBoxNode", &m_pEditBoxNode}},
                  {{"onClickSendBtn", &LeaveMessageDialog::onClickSendBtn},
                   {"onClickCloseBtn", &LeaveMessageDialog::onClickCloseBtn}}) {}

LeaveMessageDialog* LeaveMessageDialog::make(uint32_t targetId) {
    LeaveMessageDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog || !dialog->initView()) return nullptr;
    dialog->setTargetId(targetId);
    return dialog;
}

LeaveMessageDialog* LeaveMessageDialog::openOverPage(uint32_t targetId) {
    LeaveMessageDialog* dialog = make(targetId);
    if (dialog) dialog->show();
    return dialog;
}

LeaveMessageDialog* LeaveMessageDialog::openShown(uint32_t targetId) {
    LeaveMessageDialog* dialog = make(targetId);
    if (dialog) dialog->show();
    return dialog;
}

bool LeaveMessageDialog::initView() {
    m_pTextArea = TypedTextInput::createTextArea(m_pInputNode, m_pLabelText, "", false);
    m_pEditBox = TypedTextInput::createEditBox(m_pInputNode, m_pLabelText, kMaxLength, this);
    return true;
}

// The checks of a friend request, and no forbidden word.
unsigned LeaveMessageDialog::refusalOf(const std::string& text) {
    if (const unsigned refusal = MakeFriendDialog::refusalOf(text)) return refusal;
    return containsBlackWord(text.c_str()) ? kForbiddenWordText : 0;
}

void LeaveMessageDialog::editBoxEditingDidBegin(CCEditBox* editBox) {
    TypedTextInput::beginEditing(editBox, m_pTextArea);
}

void LeaveMessageDialog::editBoxEditingDidEnd(CCEditBox* editBox) { TypedTextInput::endEditing(editBox, m_pTextArea); }

void LeaveMessageDialog::onClickSendBtn(CCObject*) {
    const std::string text = m_pTextArea->getString();
    if (const unsigned refusal = refusalOf(text))
        return showMessageTips(QorvLanguage::getInstance()->getText(refusal).c_str());
    FriendSenders::sendLeaveMessage(m_targetId, text);
    m_pEditBox->setText("");
    closeAndTell();
}

void LeaveMessageDialog::onClickCloseBtn(CCObject*) { closeAndTell(); }

// The dialog stays alive until the notification is out: the page's rows hear it at once.
void LeaveMessageDialog::closeAndTell() {
    retain();
    close();
    Notification::post<kLeaveMessageClosed>();
    release();
}
