#pragma once

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The game's one modal question: a message, an optional title and up to three buttons (close,
// left, right) arranged by a mode, each calling a member function of the caller's object and then
// closing the dialog. The target is not retained: the page under the dialog outlives it.
class ConfirmDialog : public LayoutOwner<ConfirmDialog, CCDialog> {
public:
    static const char* simpleFile() { return "ui_ccb/confirmdialogsimple.ccbi"; }
    enum Mode { kModeOk = 0, kModeOkCancel = 1, kModeCancel = 2 };

    ConfirmDialog();
    // Creates, shows and fills the dialog; null (and nothing shown) when the layout cannot be read.
    // Null texts leave the layout's own; an empty or null title shows the layout's title picture.
    static ConfirmDialog* showWithCCBI(int mode, const char* ccbi, const char* message, engine::CCObject* target,
                                       engine::SEL_MenuHandler leftCallback, engine::SEL_MenuHandler rightCallback,
                                       const char* title = nullptr, const char* leftText = nullptr,
                                       const char* rightText = nullptr);
    static ConfirmDialog* show(int mode, const char* message, engine::CCObject* target,
                               engine::SEL_MenuHandler leftCallback, engine::SEL_MenuHandler rightCallback,
                               const char* title = nullptr, const char* leftText = nullptr,
                               const char* rightText = nullptr);
    static ConfirmDialog* showOkCancel(const char* message, engine::CCObject* target,
                                       engine::SEL_MenuHandler leftCallback, engine::SEL_MenuHandler rightCallback,
                                       const char* title = nullptr, const char* leftText = nullptr,
                                       const char* rightText = nullptr);

    void setCloseCallback(engine::SEL_MenuHandler callback) { m_pfnCloseCallback = callback; }
    void setLeftBtnUserObject(engine::CCObject* object);
    void setTitleSpriteFrame(const char* frameName);
    void setLeftBtnSpriteFrame(const char* frameName);
    void setRightBtnSpriteFrame(const char* frameName);

    void setMode(int mode);
    void setTitle(const char* title);
    void setLeftBtnText(const char* text);
    void setRightBtnText(const char* text);

    void onCloseBtnClicked(engine::CCObject* sender);
    void onLeftBtnClicked(engine::CCObject* sender);
    void onRightBtnClicked(engine::CCObject* sender);

    ~ConfirmDialog() override;
    void onExit() override;

private:
    void setButtonText(engine::CCLabelTTF* label, engine::CCNode* picture, const char* text);
    void showSpriteFrameInstead(engine::CCNode* hidden, engine::CCSprite* sprite, const char* frameName);
    void answer(engine::SEL_MenuHandler callback, engine::CCObject* sender);

    // A layout may leave any of them out.
    engine::CCLabelTTF* m_pTitle = nullptr;
    engine::CCSprite* m_pTitleSprite = nullptr;
    engine::CCLabelTTF* m_pMessage = nullptr;
    engine::CCMenuItem* m_pCloseBtn = nullptr;
    engine::CCMenuItem* m_pLeftBtn = nullptr;
    engine::CCSprite* m_pLeftBtnSprite = nullptr;
    engine::CCLabelTTF* m_pLeftBtnText = nullptr;
    engine::CCMenuItem* m_pRightBtn = nullptr;
    engine::CCSprite* m_pRightBtnSprite = nullptr;
    engine::CCLabelTTF* m_pRightBtnText = nullptr;

    engine::CCObject* m_pTarget = nullptr;  // retained while the dialog is up
    engine::SEL_MenuHandler m_pfnLeftCallback = nullptr;
    engine::SEL_MenuHandler m_pfnRightCallback = nullptr;
    engine::SEL_MenuHandler m_pfnCloseCallback = nullptr;
};
