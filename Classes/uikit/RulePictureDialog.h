#pragma once

#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace engine {
class CCSprite;
}

// A plain rules dialog: the caller's layout with one picture (m_pSpriteDesc) and a close button
// ("onClickCloseBtn"). Shown as it is, the picture is the layout's own.
class RulePictureDialog : public LayoutOwner<RulePictureDialog, CCDialog> {
public:
    RulePictureDialog();

    // Loads the picture into the dialog's picture and adds the dialog over the running scene.
    void showWithPicture(const char* picture);

private:
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCSprite* m_pSpriteDesc = nullptr;
    CCAsynImageLoader m_imageLoader;
};
