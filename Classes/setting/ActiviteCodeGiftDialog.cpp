#include "ActiviteCodeGiftDialog.h"

#include "CallbackTable.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GameHandler.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SenderWrapper.h"
#include "brel.pb.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kInputBackground = "scale9sprite_input_bg.png";
const unsigned kEmptyText = 32041;
const unsigned kCodeUsedText = 21020;
const int kLoadingSeconds = 15;

}  // namespace

ActiviteCodeGiftDialog::ActiviteCodeGiftDialog()
    : LayoutOwner("ActiviteCodeGiftDialog", {{"m_pLabelTTF", &m_pLabelTTF}, {"m_pInputNode", &m_pInputNode}},
                  {{"onClickExchangeGiftBtn", &ActiviteCodeGiftDialog::onClickExchangeGiftBtn},
                   {"onClickCloseBtn", &ActiviteCodeGiftDialog::onClickCloseBtn}}) {
    setOpenActionEnabled(false);
}

void ActiviteCodeGiftDialog::initView() { createEditBox(); }

void ActiviteCodeGiftDialog::createEditBox() {
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kInputBackground);
    m_pEditBox = CCEditBox::create(m_pInputNode->getContentSize(), background);
    m_pEditBox->setFont(m_pLabelTTF->getFontName(), int(m_pLabelTTF->getFontSize()));
    m_pEditBox->setFontColor(m_pLabelTTF->getColor());
    m_pEditBox->setAnchorPoint(CCPoint(0, 0));
    m_pEditBox->setReturnType(kKeyboardReturnTypeDone);
    m_pEditBox->setDelegate(this);
    m_pInputNode->addChild(m_pEditBox);
    m_pLabelTTF->setVisible(false);
    m_pEditBox->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
}

void ActiviteCodeGiftDialog::onEnter() {
    CCDialog::onEnter();
    m_codeReplies.start();
}

void ActiviteCodeGiftDialog::onExit() {
    CCDialog::onExit();
    m_codeReplies.stop();
}

void ActiviteCodeGiftDialog::onClickExchangeGiftBtn(CCObject*) {
    const std::string code = m_pEditBox && m_pEditBox->getText() ? m_pEditBox->getText() : "";
    if (code.empty()) return showMessageTips(QorvLanguage::getInstance()->getText(kEmptyText).c_str());
    brel::C2S_UseActiviteCode request;
    request.set_code(code);
    SenderWrapper::getInstance()->send(request);
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
}

void ActiviteCodeGiftDialog::onClickCloseBtn(CCObject*) { hideLoadingAndClose(); }

// The loading page goes whatever the answer; a refused code stays in the box with the server's error.
void ActiviteCodeGiftDialog::onCodeUsed(const brel::S2C_UseActiviteCode& reply) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (!GameHandler::succeeded(int(reply.ret()))) return;
    close();
    showMessageTips(QorvLanguage::getInstance()->getText(kCodeUsedText).c_str());
}

void ActiviteCodeGiftDialog::hideLoadingAndClose() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    close();
}
