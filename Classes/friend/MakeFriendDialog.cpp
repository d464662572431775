#include "MakeFriendDialog.h"

#include "CallbackTable.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "FriendSenders.h"
#include "TypedTextInput.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/TextArea.h"

using namespace engine;
using namespace engine::extension;

namespace {

const unsigned kEmptyText = 28004;
const unsigned kTooLongText = 28005;

}  // namespace

MakeFriendDialog::MakeFriendDialog()
    : LayoutOwner("MakeFriendDialog",
                  {{"m_pLabelText", &m_pLabelText}, {"m_pInputNode", &m_pInputNode}, {"m_pEditBoxBG", &m_pEditBoxBG}},
                  {{"onClickSendBtn", &MakeFriendDialog::onClickSendBtn},
                   {"onClickCloseBtn", &MakeFriendDialog::onClickCloseBtn}}) {}

MakeFriendDialog* MakeFriendDialog::open(uint32_t targetId, const std::string& text) {
    MakeFriendDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog || !dialog->initView()) return nullptr;
    dialog->setTargetId(targetId);
    dialog->setText(text);
    dialog->show();
    return dialog;
}

bool MakeFriendDialog::initView() {
    m_pTextArea = TypedTextInput::createTextArea(m_pInputNode, m_pLabelText, m_pLabelText->getString(), true);
    return true;
}

void MakeFriendDialog::setText(const std::string& text) {
    if (m_pTextArea) m_pTextArea->setString(text);
}

unsigned MakeFriendDialog::refusalOf(const std::string& text) {
    if (text.empty()) return kEmptyText;
    if (TypedTextInput::characterCount(text) > kMaxLength) return kTooLongText;
    return 0;
}

void MakeFriendDialog::onClickSendBtn(CCObject*) {
    const std::string text = m_pTextArea->getString();
    if (const unsigned refusal = refusalOf(text))
        return showMessageTips(QorvLanguage::getInstance()->getText(refusal).c_str());
    FriendSenders::sendRequestAddFriend(m_targetId, text);
    close();
}

void MakeFriendDialog::onClickCloseBtn(CCObject*) { close(); }
