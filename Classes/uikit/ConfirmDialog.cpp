#include "ConfirmDialog.h"

#include "CCBReader/CCBAnimationManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBOwner.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* timelineOfMode(int mode) {
    switch (mode) {
        case ConfirmDialog::kModeOk:
            return "ok";
        case ConfirmDialog::kModeCancel:
            return "cancel";
        default:
            return "okcancel";
    }
}

bool isEmpty(const char* text) { return !text || !*text; }

}  // namespace

ConfirmDialog::ConfirmDialog()
    : LayoutOwner(
          "ConfirmDialog",
          {PageMember::optional("m_pTitle", &m_pTitle), PageMember::optional("m_pTitleSprite", &m_pTitleSprite),
           PageMember::optional("m_pMessage", &m_pMessage), PageMember::optional("m_pCloseBtn", &m_pCloseBtn),
           PageMember::optional("m_pLeftBtn", &m_pLeftBtn), PageMember::optional("m_pLeftBtnSprite", &m_pLeftBtnSprite),
           PageMember::optional("m_pLeftBtnText", &m_pLeftBtnText), PageMember::optional("m_pRightBtn", &m_pRightBtn),
           PageMember::optional("m_pRightBtnSprite", &m_pRightBtnSprite),
           PageMember::optional("m_pRightBtnText", &m_pRightBtnText)},
          {{"onCloseBtnClicked", &ConfirmDialog::onCloseBtnClicked},
           {"onLeftBtnClicked", &ConfirmDialog::onLeftBtnClicked},
           {"onRightBtnClicked", &ConfirmDialog::onRightBtnClicked}}) {}

ConfirmDialog* ConfirmDialog::showWithCCBI(int mode, const char* ccbi, const char* message, CCObject* target,
                                           SEL_MenuHandler leftCallback, SEL_MenuHandler rightCallback,
                                           const char* title, const char* leftText, const char* rightText) {
    ConfirmDialog* dialog = createWithCCBI(ccbi);
    if (!dialog) return nullptr;
    dialog->CCDialog::show();
    dialog->setMode(mode);
    // Held while the question is up: the page under it may be rebuilt (the activity hub's pages are)
    // before the player answers.
    CC_SAFE_RETAIN(target);
    dialog->m_pTarget = target;
    dialog->m_pfnLeftCallback = leftCallback;
    dialog->m_pfnRightCallback = rightCallback;
    if (message && dialog->m_pMessage) dialog->m_pMessage->setString(message);
    dialog->setTitle(title);
    dialog->setLeftBtnText(leftText);
    dialog->setRightBtnText(rightText);
    return dialog;
}

ConfirmDialog::~ConfirmDialog() { CC_SAFE_RELEASE(m_pTarget); }

// Off the stage no button can be pressed: the target is let go, so a target that holds the dialog
// makes no cycle.
void ConfirmDialog::onExit() {
    CCDialog::onExit();
    CC_SAFE_RELEASE_NULL(m_pTarget);
}

ConfirmDialog* ConfirmDialog::show(int mode, const char* message, CCObject* target, SEL_MenuHandler leftCallback,
                                   SEL_MenuHandler rightCallback, const char* title, const char* leftText,
                                   const char* rightText) {
    return showWithCCBI(mode, simpleFile(), message, target, leftCallback, rightCallback, title, leftText, rightText);
}

ConfirmDialog* ConfirmDialog::showOkCancel(const char* message, CCObject* target, SEL_MenuHandler leftCallback,
                                           SEL_MenuHandler rightCallback, const char* title, const char* leftText,
                                           const char* rightText) {
    return show(kModeOkCancel, message, target, leftCallback, rightCallback, title, leftText, rightText);
}

void ConfirmDialog::setMode(int mode) {
    if (CCBAnimationManager* animations = getCCBOwner()->getAnimationManager())
        animations->runAnimationsForSequenceNamed(timelineOfMode(mode));
    if (getRootNode()) {
        if (CCFiniteTimeAction* open = genOpenDialogAction()) getRootNode()->runAction(open);
    }
}

void ConfirmDialog::setTitle(const char* title) {
    if (title && m_pTitle) m_pTitle->setString(title);
    if (m_pTitle) m_pTitle->setVisible(!isEmpty(title));
    if (m_pTitleSprite) m_pTitleSprite->setVisible(isEmpty(title));
}

void ConfirmDialog::setButtonText(CCLabelTTF* label, CCNode* picture, const char* text) {
    if (isEmpty(text)) {
        if (label) label->setVisible(false);
        return;
    }
    if (label) {
        label->setString(text);
        label->setVisible(true);
    }
    if (picture) picture->setVisible(false);
}

void ConfirmDialog::setLeftBtnText(const char* text) { setButtonText(m_pLeftBtnText, m_pLeftBtnSprite, text); }

void ConfirmDialog::setRightBtnText(const char* text) { setButtonText(m_pRightBtnText, m_pRightBtnSprite, text); }

void ConfirmDialog::setLeftBtnUserObject(CCObject* object) {
    if (m_pLeftBtn) m_pLeftBtn->setUserObject(object);
}

void ConfirmDialog::showSpriteFrameInstead(CCNode* hidden, CCSprite* sprite, const char* frameName) {
    if (!frameName) return;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!frame || !sprite) return;
    if (hidden) hidden->setVisible(false);
    sprite->setVisible(true);
    sprite->setDisplayFrame(frame);
}

void ConfirmDialog::setTitleSpriteFrame(const char* frameName) {
    showSpriteFrameInstead(m_pTitle, m_pTitleSprite, frameName);
}

void ConfirmDialog::setLeftBtnSpriteFrame(const char* frameName) {
    showSpriteFrameInstead(m_pLeftBtnText, m_pLeftBtnSprite, frameName);
}

void ConfirmDialog::setRightBtnSpriteFrame(const char* frameName) {
    showSpriteFrameInstead(m_pRightBtnText, m_pRightBtnSprite, frameName);
}

void ConfirmDialog::answer(SEL_MenuHandler callback, CCObject* sender) {
    retain();  // a callback may open another dialog over this one
    CCObject* target = m_pTarget;
    CC_SAFE_RETAIN(target);  // and may close this one, which lets the target go
    if (target && callback) (target->*callback)(sender);
    close();
    CC_SAFE_RELEASE(target);
    release();
}

void ConfirmDialog::onCloseBtnClicked(CCObject* sender) { answer(m_pfnCloseCallback, sender); }

void ConfirmDialog::onLeftBtnClicked(CCObject* sender) { answer(m_pfnLeftCallback, sender); }

void ConfirmDialog::onRightBtnClicked(CCObject* sender) { answer(m_pfnRightCallback, sender); }
