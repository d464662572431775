#include "MailReturnFriend.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "support/ccUTF8.h"
#include "tools/CCDialogStack.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/TextArea.h"

#include <cstring>

using namespace engine;
using namespace engine::extension;

namespace {

const int kPromptTag = 2;
const int kInputHolderTag = 3;
const int kEditBoxHolderTag = 100;
const unsigned char kShadeOpacity = 204;
const unsigned kEmptyText = 28004;
const unsigned kTooLongText = 28005;
const char* const kEditBoxBackground = "scale9sprite_info_bg.png";

int inputPriority() { return CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1; }

}  // namespace

MailReturnFriend* MailReturnFriend::createWithCCBI(const char* file) {
    MailReturnFriend* dialog = new MailReturnFriend;
    dialog->setOpenActionEnabled(false);
    if (!dialog->initWithCCBI(file) || !dialog->m_pEditBox) {
        CCLog("MailReturnFriend: %s lacks its prompt, input or edit-box holder", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void MailReturnFriend::onLoaded() {
    CCDialog::onLoaded();
    setMaskOpacity(kShadeOpacity);
    CCNode* root = getRootNode();
    if (!root) return;
    m_pPrompt = dynamic_cast<CCLabelTTF*>(root->getChildByTag(kPromptTag));
    m_pInputHolder = root->getChildByTag(kInputHolderTag);
    m_pEditBoxHolder = root->getChildByTag(kEditBoxHolderTag);
    if (!m_pPrompt || !m_pInputHolder || !m_pEditBoxHolder) return;
    createTextArea();
    createEditBox();
}

void MailReturnFriend::createTextArea() {
    m_pTextArea = TextArea::create();
    m_pInputHolder->addChild(m_pTextArea);
    m_pTextArea->setTouchPriority(inputPriority());
    m_pTextArea->setPlaceHolder(m_pPrompt->getString());
    m_pTextArea->setTextStyle(m_pPrompt->getFontName(), int(m_pPrompt->getFontSize()), m_pPrompt->getColor(),
                              m_pInputHolder->getContentSize());
    m_pPrompt->setVisible(false);
    m_pTextArea->setString("");
    m_pTextArea->setPlaceHolder("");
    m_pTextArea->setTouchEnabled(false);
}

void MailReturnFriend::createEditBox() {
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kEditBoxBackground);
    if (background) background->setOpacity(0);
    m_pEditBox = CCEditBox::create(m_pEditBoxHolder->getContentSize(), background);
    const int fontSize = int(m_pPrompt->getFontSize());
    m_pEditBox->setFont(CCLabelTTFLoaderExt::getDefaultFontName(), fontSize);
    m_pEditBox->setFontColor(m_pPrompt->getColor());
    m_pEditBox->setPlaceholderFontColor(m_pPrompt->getColor());
    m_pEditBox->setPlaceHolder(m_pPrompt->getString());
    m_pEditBox->setMaxLength(kMaxLength);
    m_pEditBox->setAnchorPoint(CCPoint(0, 0));
    m_pEditBox->setReturnType(kKeyboardReturnTypeDone);
    m_pEditBox->setDelegate(this);
    m_pEditBoxHolder->addChild(m_pEditBox);
    m_pEditBox->setTouchPriority(inputPriority());
}

SEL_MenuHandler MailReturnFriend::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name) {
        if (std::strcmp(name, "onClickSendBtn") == 0) return menu_selector(MailReturnFriend::onClickSendBtn);
        if (std::strcmp(name, "onClickQuitBtn") == 0) return menu_selector(MailReturnFriend::onClickQuitBtn);
    }
    return CCDialog::onResolveCCBCCMenuItemSelector(target, name);
}

std::string MailReturnFriend::getText() const { return m_pTextArea ? m_pTextArea->getString() : std::string(); }

void MailReturnFriend::editBoxEditingDidBegin(CCEditBox* editBox) {
    editBox->setText(m_pTextArea->getString().c_str());
    m_pTextArea->setString("");
}

void MailReturnFriend::editBoxReturn(CCEditBox* editBox) {
    m_pTextArea->setString(editBox->getText());
    editBox->setText("");
    editBox->setPlaceHolder("");
}

void MailReturnFriend::onClickQuitBtn(CCObject*) { close(); }

void MailReturnFriend::onClickSendBtn(CCObject*) {
    const std::string text = getText();
    if (text.empty()) return showMessageTips(QorvLanguage::getInstance()->getText(kEmptyText).c_str());
    if (ccUTF8Length(text.c_str()) > kMaxLength)
        return showMessageTips(QorvLanguage::getInstance()->getText(kTooLongText).c_str());
    NotificationManager::getInstance()->postNotification(kMailReplyReady, static_cast<CCObject*>(this));
}
