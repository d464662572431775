#include "TypedTextInput.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "label_nodes/CCLabelTTF.h"
#include "support/ccUTF8.h"
#include "tools/CCDialogStack.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/TextArea.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kEditBoxBackground = "scale9sprite_info_bg.png";

int inputPriority() { return CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1; }

}  // namespace

namespace TypedTextInput {

TextArea* createTextArea(CCNode* holder, CCLabelTTF* style, const std::string& placeholder, bool takesTyping) {
    TextArea* area = TextArea::create();
    holder->addChild(area);
    area->setTouchPriority(inputPriority());
    area->setString("");
    area->setPlaceHolder(placeholder);
    area->setTextStyle(style->getFontName(), int(style->getFontSize()), style->getColor(), holder->getContentSize());
    style->setVisible(false);
    area->setTouchEnabled(takesTyping);
    area->setString("");
    return area;
}

CCEditBox* createEditBox(CCNode* holder, CCLabelTTF* style, int maxLength, CCEditBoxDelegate* delegate) {
    // The background is never seen; a page whose sheets lack its frame gets an empty one.
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName(kEditBoxBackground);
    if (!background) background = CCScale9Sprite::create();
    background->setOpacity(0);
    CCEditBox* editBox = CCEditBox::create(holder->getContentSize(), background);
    editBox->setFont(CCLabelTTFLoaderExt::getDefaultFontName(), int(style->getFontSize()));
    editBox->setFontColor(style->getColor());
    editBox->setPlaceholderFontColor(style->getColor());
    editBox->setPlaceHolder(style->getString());
    editBox->setMaxLength(maxLength);
    editBox->setAnchorPoint(CCPoint(0, 0));
    editBox->setInputMode(kEditBoxInputModeAny);
    editBox->setDelegate(delegate);
    holder->addChild(editBox);
    editBox->setTouchPriority(inputPriority());
    return editBox;
}

void beginEditing(CCEditBox* editBox, TextArea* area) {
    editBox->setText(area->getString().c_str());
    area->setString("");
}

void endEditing(CCEditBox* editBox, TextArea* area) {
    area->setString(editBox->getText());
    editBox->setText("");
    editBox->setPlaceHolder("");
}

int characterCount(const std::string& text) { return int(ccUTF8Length(text.c_str())); }

}  // namespace TypedTextInput
