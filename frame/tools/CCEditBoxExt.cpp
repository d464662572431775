#include "tools/CCEditBoxExt.h"

#include <cstdlib>
#include <cstring>

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "utilities/CCLanguageTextProvider.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char kTextIdPrefix[] = "@TextId:[";
const std::size_t kTextIdPrefixLength = sizeof kTextIdPrefix - 1;
const float kLabelLeft = 8.0f;
const int kBackgroundZOrder = -3;

}  // namespace

CCEditBoxExt* CCEditBoxExt::create() {
    CCEditBoxExt* box = new CCEditBoxExt();
    if (!box->initWithSizeAndBackgroundSprite(CCSize(200, 60), CCScale9Sprite::create())) {
        delete box;
        return nullptr;
    }
    box->setDelegate(box);
    box->autorelease();
    return box;
}

void CCEditBoxExt::setTitleLabelForState(CCNode* label, CCControlState state) {
    CCEditBox::setTitleLabelForState(label, state);
}

void CCEditBoxExt::setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state) {
    CCEditBox::setBackgroundSpriteForState(sprite, state);
    if (sprite && sprite->getParent()) {
        sprite->getParent()->reorderChild(sprite, kBackgroundZOrder);
    }
}

void CCEditBoxExt::setPlaceHolder(const char* text) {
    CCEditBox::setPlaceHolder(text);
    if (text) {
        m_placeholder = text;
    }
}

void CCEditBoxExt::setTextAndPlaceHolder(const char* text) {
    setText(text);
    CCEditBox::setPlaceHolder(text);
}

void CCEditBoxExt::editBoxTextChanged(CCEditBox*, const std::string& text) {
    if (text.empty()) {
        setPlaceHolder(m_placeholder.c_str());
    }
}

void CCEditBoxExt::setPlaceHolderFromTitle(const char* title) {
    const std::size_t length = std::strlen(title);
    if (length <= kTextIdPrefixLength || std::strncmp(title, kTextIdPrefix, kTextIdPrefixLength) != 0) {
        setPlaceHolder(title);
        return;
    }
    const char* id = title + kTextIdPrefixLength;
    std::string text;
    if (!CCLanguageTextProvider::sharedProvider()->getText(std::atoi(id), text)) {
        text = id;
    }
    setPlaceHolder(text.c_str());
}

void CCEditBoxExt::onNodeLoaded(CCNode*, CCNodeLoader*) {
    CCArray* children = getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (!child) {
            break;
        }
        if (dynamic_cast<CCLabelTTF*>(child)) {
            child->setPosition(CCPoint(kLabelLeft, getContentSize().height * 0.5f));
        }
    }
}
