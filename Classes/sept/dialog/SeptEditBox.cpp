#include "SeptEditBox.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

CCEditBox* createSeptEditBox(CCNode* area, CCLabelTTF* style, const char* backgroundFrame, const char* fontName,
                             CCEditBoxDelegate* delegate, int ahead) {
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(backgroundFrame);
    if (background) background->setOpacity(0);
    CCEditBox* box = CCEditBox::create(area->getContentSize(), background);
    if (!box) return nullptr;
    const int fontSize = static_cast<int>(style->getFontSize());
    box->setFont(fontName, fontSize);
    box->setFontColor(style->getColor());
    box->setPlaceholderFont(fontName, fontSize);
    box->setPlaceholderFontColor(style->getColor());
    box->setPlaceHolder(style->getString());
    box->setAnchorPoint(CCPoint(0, 0));
    box->setReturnType(kKeyboardReturnTypeDone);
    box->setDelegate(delegate);
    box->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - ahead);
    area->addChild(box);
    style->setVisible(false);
    return box;
}
