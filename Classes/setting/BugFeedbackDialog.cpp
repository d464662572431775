#include "BugFeedbackDialog.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GameServices.h"
#include "IPlatformBridge.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SenderWrapper.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "support/ccUTF8.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/TextArea.h"

#include <cstring>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kEditBoxBackground = "scale9sprite_info_bg.png";
const unsigned kEmptyText = 99908;
const unsigned kTooLongText = 43102;
const unsigned kAppStoreContact = 99946;
const unsigned kPartnerContact = 99947;

int inputPriority() { return CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1; }

std::string languageText(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

BugFeedbackDialog* BugFeedbackDialog::createWithCCBI(const char* file) {
    BugFeedbackDialog* dialog = new BugFeedbackDialog();
    dialog->setOpenActionEnabled(false);
    if (!dialog->initWithCCBI(file) || !dialog->bindMembers()) {
        CCLog("BugFeedbackDialog: %s cannot be read or lacks a member", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BugFeedbackDialog::bindMembers() {
    CCBOwner* owner = getCCBOwner();
    m_pLabelText = dynamic_cast<CCLabelTTF*>(owner->getMemberVariable("m_pLabelText"));
    m_pInputNode = dynamic_cast<CCNode*>(owner->getMemberVariable("m_pInputNode"));
    m_pEditBoxNode = dynamic_cast<CCNode*>(owner->getMemberVariable("m_pEditBoxNode"));
    m_pLabelQQ = dynamic_cast<CCLabelTTF*>(owner->getMemberVariable("m_pLabelQQ"));
    m_pLabelPhone = dynamic_cast<CCLabelTTF*>(owner->getMemberVariable("m_pLabelPhone"));
    return m_pLabelText && m_pInputNode && m_pEditBoxNode && m_pLabelQQ && m_pLabelPhone;
}

void BugFeedbackDialog::initView() {
    showContactLines();
    createTextArea();
    createEditBox();
}

void BugFeedbackDialog::showContactLines() {
    IPlatformBridge* platform = GameServices::platform();
    const int source = platform ? platform->getPackageSource() : 0;
    if (source != 1 && source != 2 && source != 3) return;
    m_pLabelQQ->setString("");
    m_pLabelPhone->setString(languageText(source == 3 ? kAppStoreContact : kPartnerContact).c_str());
}

void BugFeedbackDialog::createTextArea() {
    m_pTextArea = TextArea::create();
    m_pInputNode->addChild(m_pTextArea);
    m_pTextArea->setTouchPriority(inputPriority());
    m_pTextArea->setPlaceHolder("");
    m_pTextArea->setTextStyle(m_pLabelText->getFontName(), int(m_pLabelText->getFontSize()), m_pLabelText->getColor(),
                              m_pInputNode->getContentSize());
    m_pLabelText->setVisible(false);
    m_pTextArea->setTouchEnabled(false);
}

void BugFeedbackDialog::createEditBox() {
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kEditBoxBackground);
    if (background) background->setOpacity(0);
    m_pEditBox = CCEditBox::create(m_pEditBoxNode->getContentSize(), background);
    m_pEditBox->setFont(CCLabelTTFLoaderExt::getDefaultFontName(), int(m_pLabelText->getFontSize()));
    m_pEditBox->setFontColor(m_pLabelText->getColor());
    m_pEditBox->setPlaceholderFontColor(m_pLabelText->getColor());
    m_pEditBox->setPlaceHolder(m_pLabelText->getString());
    m_pEditBox->setMaxLength(kMaxLength);
    m_pEditBox->setAnchorPoint(CCPoint(0, 0));
    m_pEditBox->setReturnType(kKeyboardReturnTypeDone);
    m_pEditBox->setDelegate(this);
    m_pEditBoxNode->addChild(m_pEditBox);
    m_pEditBox->setTouchPriority(inputPriority());
}

SEL_MenuHandler BugFeedbackDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name) {
        if (std::strcmp(name, "onClickSendBtn") == 0) return menu_selector(BugFeedbackDialog::onClickSendBtn);
        if (std::strcmp(name, "onClickCloseBtn") == 0) return menu_selector(BugFeedbackDialog::onClickCloseBtn);
    }
    return CCDialog::onResolveCCBCCMenuItemSelector(target, name);
}

std::string BugFeedbackDialog::getText() const { return m_pTextArea ? m_pTextArea->getString() : std::string(); }

void BugFeedbackDialog::editBoxEditingDidBegin(CCEditBox* editBox) {
    editBox->setText(m_pTextArea->getString().c_str());
    m_pTextArea->setString("");
}

void BugFeedbackDialog::editBoxReturn(CCEditBox* editBox) {
    m_pTextArea->setString(editBox->getText());
    editBox->setText("");
    editBox->setPlaceHolder("");
}

void BugFeedbackDialog::onClickSendBtn(CCObject*) {
    const std::string text = getText();
    if (text.empty()) return showMessageTips(languageText(kEmptyText).c_str());
    if (ccUTF8Length(text.c_str()) > kMaxLength) return showMessageTips(languageText(kTooLongText).c_str());
    SenderWrapper::getInstance()->sendSubmitBug(text);
    close();
}

void BugFeedbackDialog::onClickCloseBtn(CCObject*) { close(); }
