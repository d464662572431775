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

ConfirmDialog* ConfirmDialog::showWithCCBI(int mode, const char* ccbi, const char* message, CCObject* target,
                                           SEL_MenuHandler leftCallback, SEL_MenuHandler rightCallback,
                                           const char* title, const char* leftText, const char* rightText) {
    ConfirmDialog* dialog = createWithCCBI(ccbi);
    if (!dialog) return nullptr;
    dialog->CCDialog::show();
    CCBOwner* owner = dialog->getCCBOwner();
    owner->setMenuItemTarget("m_pCloseBtn", dialog, menu_selector(ConfirmDialog::onCloseBtnClicked));
    owner->setMenuItemTarget("m_pLeftBtn", dialog, menu_selector(ConfirmDialog::onLeftBtnClicked));
    owner->setMenuItemTarget("m_pRightBtn", dialog, menu_selector(ConfirmDialog::onRightBtnClicked));
    dialog->setMode(mode);
    // Held while the question is up: the page under it may be rebuilt (the activity hub's pages are)
    // before the player answers.
    CC_SAFE_RETAIN(target);
    dialog->m_pTarget = target;
    dialog->m_pfnLeftCallback = leftCallback;
    dialog->m_pfnRightCallback = rightCallback;
    if (message) owner->setLabelString("m_pMessage", message);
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

CCNode* ConfirmDialog::member(const char* name) {
    return dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable(name));
}

void ConfirmDialog::setMode(int mode) {
    if (CCBAnimationManager* animations = getCCBOwner()->getAnimationManager())
        animations->runAnimationsForSequenceNamed(timelineOfMode(mode));
    if (getRootNode()) {
        if (CCFiniteTimeAction* open = genOpenDialogAction()) getRootNode()->runAction(open);
    }
}

void ConfirmDialog::setTitle(const char* title) {
    CCNode* label = member("m_pTitle");
    if (title) {
        if (CCLabelTTF* text = dynamic_cast<CCLabelTTF*>(label)) text->setString(title);
    }
    if (label) label->setVisible(!isEmpty(title));
    if (CCNode* picture = member("m_pTitleSprite")) picture->setVisible(isEmpty(title));
}

void ConfirmDialog::setButtonText(const char* textMember, const char* spriteMember, const char* text) {
    CCNode* label = member(textMember);
    if (isEmpty(text)) {
        if (label) label->setVisible(false);
        return;
    }
    if (CCLabelTTF* typed = dynamic_cast<CCLabelTTF*>(label)) {
        typed->setString(text);
        typed->setVisible(true);
    }
    if (CCNode* picture = member(spriteMember)) picture->setVisible(false);
}

void ConfirmDialog::setLeftBtnText(const char* text) { setButtonText("m_pLeftBtnText", "m_pLeftBtnSprite", text); }

void ConfirmDialog::setRightBtnText(const char* text) { setButtonText("m_pRightBtnText", "m_pRightBtnSprite", text); }

void ConfirmDialog::setLeftBtnUserObject(CCObject* object) {
    if (CCNode* button = member("m_pLeftBtn")) button->setUserObject(object);
}

void ConfirmDialog::showSpriteFrameInstead(const char* hiddenMember, const char* spriteMember, const char* frameName) {
    if (!frameName) return;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    CCSprite* sprite = dynamic_cast<CCSprite*>(member(spriteMember));
    if (!frame || !sprite) return;
    if (CCNode* hidden = member(hiddenMember)) hidden->setVisible(false);
    sprite->setVisible(true);
    sprite->setDisplayFrame(frame);
}

void ConfirmDialog::setTitleSpriteFrame(const char* frameName) {
    showSpriteFrameInstead("m_pTitle", "m_pTitleSprite", frameName);
}

void ConfirmDialog::setLeftBtnSpriteFrame(const char* frameName) {
    showSpriteFrameInstead("m_pLeftBtnText", "m_pLeftBtnSprite", frameName);
}

void ConfirmDialog::setRightBtnSpriteFrame(const char* frameName) {
    showSpriteFrameInstead("m_pRightBtnText", "m_pRightBtnSprite", frameName);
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
