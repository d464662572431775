#include "menu_nodes/CCMenuItemLabel.h"

#include "actions/CCScaleTo.h"
#include "base_nodes/CCRGBAProtocol.h"

namespace engine {

CCMenuItemLabel::CCMenuItemLabel()
    : m_tDisabledColor{126, 126, 126}, m_pLabel(nullptr), m_tColorBackup{255, 255, 255}, m_fOriginalScale(1.0f) {}

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label, CCObject* listener, SEL_MenuHandler selector) {
    CCMenuItemLabel* item = new CCMenuItemLabel();
    item->initWithLabel(label, listener, selector);
    item->autorelease();
    return item;
}

bool CCMenuItemLabel::initWithLabel(CCNode* label, CCObject* listener, SEL_MenuHandler selector) {
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setTarget(listener, selector);
    m_bSelected = false;
    m_bEnabled = true;
    m_fOriginalScale = 1.0f;
    m_tColorBackup = ccColor3B{255, 255, 255};
    m_tDisabledColor = ccColor3B{126, 126, 126};
    setLabel(label);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenuItemLabel::setLabel(CCNode* label) {
    if (label) {
        addChild(label);
        label->setAnchorPoint(CCPoint(0, 0));
        setContentSize(label->getContentSize());
    }
    if (m_pLabel) {
        removeChild(m_pLabel, true);
    }
    m_pLabel = label;
}

void CCMenuItemLabel::activate() {
    if (!m_bEnabled) {
        return;
    }
    stopAllActions();
    setScale(m_fOriginalScale);
    CCMenuItem::activate();
}

void CCMenuItemLabel::selected() {
    if (!m_bEnabled) {
        return;
    }
    CCMenuItem::selected();
    if (CCAction* zoom = getActionByTag(kZoomActionTag)) {
        stopAction(zoom);
    } else {
        m_fOriginalScale = getScale();
    }
    CCAction* zoomIn = CCScaleTo::create(0.1f, m_fOriginalScale * 1.2f);
    zoomIn->setTag(kZoomActionTag);
    runAction(zoomIn);
}

void CCMenuItemLabel::unselected() {
    if (!m_bEnabled) {
        return;
    }
    CCMenuItem::unselected();
    stopActionByTag(kZoomActionTag);
    CCAction* zoomOut = CCScaleTo::create(0.1f, m_fOriginalScale);
    zoomOut->setTag(kZoomActionTag);
    runAction(zoomOut);
}

void CCMenuItemLabel::setEnabled(bool enabled) {
    if (m_bEnabled != enabled) {
        CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_pLabel);
        if (rgba) {
            if (enabled) {
                rgba->setColor(m_tColorBackup);
            } else {
                m_tColorBackup = rgba->getColor();
                rgba->setColor(m_tDisabledColor);
            }
        }
    }
    CCMenuItem::setEnabled(enabled);
}

}  // namespace engine
