#include "tools/CCTabMenuItem.h"

#include <cstring>

#include "CCBReader/CCBValue.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "tools/CCLabelTTFEx.h"
#include "utilities/CCLanguageTextProvider.h"
#include "tools/CCNodeFadeIn.h"
#include "tools/CCNodeFadeOut.h"

using namespace engine;
using namespace engine::extension;

namespace {

CCPoint s_labelOffset;

const char* const kBlinkEffectName = "ShowNormalAndBlinkSelected";

CCPoint middleOf(CCNode* node) {
    const CCSize& size = node->getContentSize();
    return CCPoint(size.width / 2, size.height / 2);
}

bool hasType(CCBValue* value, int type, const char* name) {
    if (value->getType() == type) {
        return true;
    }
    CCLogWarning("CCTabMenuItem: property %s has the wrong type", name);
    return false;
}

}  // namespace

CCTabMenuItem* CCTabMenuItem::create() {
    CCTabMenuItem* item = new CCTabMenuItem();
    return ccFinishCreate(item, item->init());
}

void CCTabMenuItem::setLabelOffset(const CCPoint& offset) { s_labelOffset = offset; }

bool CCTabMenuItem::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
    if (target != this) {
        return false;
    }
    if (std::strcmp(name, "FontSize") == 0) {
        if (value->getType() == kIntValue) {
            m_fontSize = static_cast<float>(value->getIntValue());
        } else if (hasType(value, kFloatValue, name)) {
            m_fontSize = value->getFloatValue();
        }
    } else if (std::strcmp(name, "Content") == 0) {
        if (value->getType() == kIntValue) {
            CCLanguageTextProvider::sharedProvider()->getText(value->getIntValue(), m_content);
        } else if (hasType(value, kStringValue, name)) {
            m_content = value->getStringValue();
        }
    } else if (std::strcmp(name, "NormalColor") == 0) {
        if (hasType(value, kStringValue, name)) {
            CCLanguageTextProvider::parseColor(value->getStringValue(), m_normalColor);
        }
    } else if (std::strcmp(name, "SelectedColor") == 0) {
        if (hasType(value, kStringValue, name)) {
            CCLanguageTextProvider::parseColor(value->getStringValue(), m_selectedColor);
        }
    } else if (std::strcmp(name, "SelectedEffect") == 0) {
        if (hasType(value, kStringValue, name) && std::strcmp(value->getStringValue(), kBlinkEffectName) == 0) {
            m_selectedEffect = kShowNormalAndBlinkSelected;
        }
    } else if (std::strcmp(name, "PerEffectDuration") == 0) {
        if (hasType(value, kFloatValue, name)) {
            m_perEffectDuration = value->getFloatValue();
        }
    } else {
        return false;
    }
    return true;
}

void CCTabMenuItem::addCaption(CCNode* image, const ccColor3B& colour) {
    CCLabelTTFEx* caption = CCLabelTTFEx::create(m_content.c_str(), "", m_fontSize);
    if (!caption) {
        return;
    }
    caption->setFontEffect(0, ccColor3B{0, 0, 0});
    caption->setColor(colour);
    image->addChild(caption, 0, kCaptionTag);
    caption->setPosition(middleOf(image) + s_labelOffset);
}

void CCTabMenuItem::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (getNormalImage()) {
        addCaption(getNormalImage(), m_normalColor);
    }
    if (!getSelectedImage()) {
        return;
    }
    if (m_selectedEffect != kSwapImages) {
        getSelectedImage()->setAnchorPoint(CCPoint(0.5f, 0.5f));
        getSelectedImage()->setPosition(middleOf(this));
    }
    addCaption(getSelectedImage(), m_selectedColor);
}

void CCTabMenuItem::setString(const char* text) {
    for (CCNode* image : {getNormalImage(), getSelectedImage()}) {
        CCLabelTTF* caption = image ? dynamic_cast<CCLabelTTF*>(image->getChildByTag(kCaptionTag)) : nullptr;
        if (caption) {
            caption->setString(text);
        }
    }
}

void CCTabMenuItem::selected() {
    if (m_selectedEffect != kShowNormalAndBlinkSelected) {
        CCMenuItemImage::selected();
        return;
    }
    CCMenuItem::selected();
    if (getDisabledImage()) {
        getDisabledImage()->setVisible(false);
    }
    if (getNormalImage()) {
        getNormalImage()->setVisible(true);
    }
    if (getSelectedImage()) {
        getSelectedImage()->stopAllActions();
        getSelectedImage()->setVisible(true);
        getSelectedImage()->runAction(CCRepeatForever::create(CCSequence::create(
            CCNodeFadeOut::create(m_perEffectDuration), CCNodeFadeIn::create(m_perEffectDuration), nullptr)));
    }
}

void CCTabMenuItem::unselected() {
    if (m_selectedEffect == kShowNormalAndBlinkSelected && getSelectedImage()) {
        getSelectedImage()->stopAllActions();
    }
    CCMenuItemImage::unselected();
}
