#pragma once

#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

struct OpenFunctionCfg;

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The game function a new level unlocks: its icon, title picture and description, and a button
// that goes straight to it.
class OpenNewFunctionDialog : public CCDialog {
public:
    static const char* layoutFile() { return "ui_ccb/new_function_dialog.ccbi"; }
    static constexpr int kZOrder = 101;

    // Null when the layout cannot be read or lacks a member the dialog fills.
    static OpenNewFunctionDialog* createWithCCBI(const char* file);
    ~OpenNewFunctionDialog() override;

    void onLoaded() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    // Fills the dialog with the row and shows it on the running page.
    void showFunction(const OpenFunctionCfg* row);

    engine::CCSprite* getFunctionSprite() const { return m_pSpriteFun; }
    engine::CCSprite* getTitleSprite() const { return m_pSpriteTitle; }
    engine::CCLabelTTF* getDescLabel() const { return m_pLabelDesc; }
    engine::CCMenuItem* getCloseItem() const { return m_pCloseItem; }

private:
    OpenNewFunctionDialog() = default;
    bool bindMembers();
    void onClickGotoBtn(engine::CCObject* sender);
    // False when the function is switched off in this build and the dialog stays.
    bool goToFunction(int funcId);

    engine::CCSprite* m_pSpriteFun = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCMenuItem* m_pCloseItem = nullptr;
    CCAsynImageLoader m_imageLoader;
    const OpenFunctionCfg* m_pRow = nullptr;
    bool m_bBound = false;
};
