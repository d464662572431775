#include "LoginEditBox.h"

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "label_nodes/CCLabelTTF.h"

using namespace engine;
using namespace engine::extension;

namespace {

const ccColor3B kEditingColor = {244, 247, 159};
const int kEditingFontSize = 26;

}  // namespace

CCEditBox* LoginEditBox::createFromLayout(CCScale9Sprite* background, CCLabelTTF* label, CCEditBoxDelegate* delegate) {
    const CCSize size = background->getContentSize();
    const CCPoint anchor = background->getAnchorPoint();
    const CCPoint position = background->getPosition();
    background->retain();
    background->removeFromParentAndCleanup(false);
    CCEditBox* box = CCEditBox::create(size, background);
    background->release();
    if (!box) return nullptr;
    const int fontSize = static_cast<int>(label->getFontSize());
    box->setFont(label->getFontName(), fontSize);
    box->setFontColor(label->getColor());
    box->setPlaceholderFont(label->getFontName(), fontSize);
    box->setPlaceholderFontColor(label->getColor());
    box->setPlaceHolder(label->getString());
    box->setDelegate(delegate);
    box->setAnchorPoint(anchor);
    box->setPosition(position);
    box->setReturnType(kKeyboardReturnTypeDone);
    return box;
}

void LoginEditBox::highlightEditing(CCEditBox* box) {
    box->setFontColor(kEditingColor);
    box->setFontSize(kEditingFontSize);
}
