#pragma once

#include "LayoutOwner.h"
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
class OpenNewFunctionDialog : public LayoutOwner<OpenNewFunctionDialog, CCDialog> {
public:
    OpenNewFunctionDialog();
    static const char* layoutFile() { return "ui_ccb/new_function_dialog.ccbi"; }

    // Fills the dialog with the row and shows it on the running scene.
    void showFunction(const OpenFunctionCfg* row);

    engine::CCSprite* getFunctionSprite() const { return m_pSpriteFun; }
    engine::CCSprite* getTitleSprite() const { return m_pSpriteTitle; }
    engine::CCLabelTTF* getDescLabel() const { return m_pLabelDesc; }
    engine::CCMenuItem* getCloseItem() const { return m_pCloseItem; }

private:
    void onClickGotoBtn(engine::CCObject* sender);
    // False when the function is switched off in this build and the dialog stays.
    bool goToFunction(int funcId);

    engine::CCSprite* m_pSpriteFun = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCMenuItem* m_pCloseItem = nullptr;
    CCAsynImageLoader m_imageLoader;
    const OpenFunctionCfg* m_pRow = nullptr;
};
