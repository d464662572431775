#include "menu_nodes/CCMenuItemSprite.h"

#include "sprite_nodes/CCSprite.h"
#include "textures/CCTexture2D.h"

namespace engine {

namespace {

enum {
    kNormalTag = 1,
    kSelectedTag = 2,
    kDisableTag = 3,
};

void setVisibleIfSet(CCNode* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

// Two sprites that show the same rectangle of the same texture.
bool showSamePicture(CCNode* a, CCNode* b) {
    CCSprite* first = dynamic_cast<CCSprite*>(a);
    CCSprite* second = dynamic_cast<CCSprite*>(b);
    if (!first || !second || !first->getTexture() || !second->getTexture()) {
        return false;
    }
    return first->getTexture()->getName() == second->getTexture()->getName() &&
           first->getTextureRect().equals(second->getTextureRect());
}

}  // namespace

CCMenuItemSprite::CCMenuItemSprite() : m_pNormalImage(nullptr), m_pSelectedImage(nullptr), m_pDisabledImage(nullptr) {}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                           CCObject* listener, SEL_MenuHandler selector) {
    CCMenuItemSprite* item = new CCMenuItemSprite();
    item->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, listener, selector);
    item->autorelease();
    return item;
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                            CCObject* listener, SEL_MenuHandler selector) {
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setTarget(listener, selector);
    m_bSelected = false;
    m_bEnabled = true;
    setNormalImage(normalSprite);
    setSelectedImage(selectedSprite);
    setDisabledImage(disabledSprite);
    if (m_pNormalImage) {
        setContentSize(m_pNormalImage->getContentSize());
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenuItemSprite::replaceImage(CCNode*& role, CCNode* image, int tag) {
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(CCPoint(0, 0));
    }
    if (role) {
        removeChild(role, true);
    }
    role = image;
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
    if (image == m_pNormalImage) {
        return;
    }
    replaceImage(m_pNormalImage, image, kNormalTag);
    if (image) {
        setContentSize(image->getContentSize());
    }
    updateImagesVisibility();
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) {
    if (showSamePicture(m_pNormalImage, image)) {
        static_cast<CCSprite*>(image)->setColor(ccColor3B{200, 200, 200});
    }
    if (image == m_pNormalImage) {
        return;
    }
    replaceImage(m_pSelectedImage, image, kSelectedTag);
    updateImagesVisibility();
}

void CCMenuItemSprite::setDisabledImage(CCNode* image) {
    if (image == m_pNormalImage) {
        return;
    }
    replaceImage(m_pDisabledImage, image, kDisableTag);
    updateImagesVisibility();
}

void CCMenuItemSprite::updateImagesVisibility() {
    const bool showDisabled = !m_bEnabled && m_pDisabledImage;
    setVisibleIfSet(m_pNormalImage, !showDisabled);
    setVisibleIfSet(m_pSelectedImage, false);
    setVisibleIfSet(m_pDisabledImage, showDisabled);
}

void CCMenuItemSprite::selected() {
    CCMenuItem::selected();
    if (!m_pNormalImage) {
        return;
    }
    setVisibleIfSet(m_pDisabledImage, false);
    if (m_pSelectedImage) {
        m_pNormalImage->setVisible(false);
        m_pSelectedImage->setVisible(true);
    } else {
        m_pNormalImage->setVisible(true);
    }
}

void CCMenuItemSprite::unselected() {
    CCMenuItem::unselected();
    if (!m_pNormalImage) {
        return;
    }
    m_pNormalImage->setVisible(true);
    setVisibleIfSet(m_pSelectedImage, false);
    setVisibleIfSet(m_pDisabledImage, false);
}

void CCMenuItemSprite::setEnabled(bool enabled) {
    if (m_bEnabled != enabled) {
        CCMenuItem::setEnabled(enabled);
        updateImagesVisibility();
    }
}

}  // namespace engine
