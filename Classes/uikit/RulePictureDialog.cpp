#include "RulePictureDialog.h"

#include "CallbackTable.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

RulePictureDialog::RulePictureDialog()
    : LayoutOwner("RulePictureDialog", {{"m_pSpriteDesc", &m_pSpriteDesc}},
                  {{"onClickCloseBtn", &RulePictureDialog::onClickCloseBtn}}) {}

void RulePictureDialog::showWithPicture(const char* picture) {
    m_imageLoader.loadImage(picture, m_pSpriteDesc, true, nullptr, nullptr);
    show();
}

void RulePictureDialog::onClickCloseBtn(CCObject*) { close(); }
