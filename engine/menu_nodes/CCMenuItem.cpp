#include "menu_nodes/CCMenuItem.h"

#include "support/CCNotificationCenter.h"

namespace engine {

const char* const kCCMenuItemClickedNotification = "CCMenuItem_clicked|1";

CCMenuItem::CCMenuItem()
    : m_bSelected(false), m_bEnabled(false), m_pListener(nullptr), m_pfnSelector(nullptr), m_nScriptTapHandler(0) {}

CCMenuItem::~CCMenuItem() { unregisterScriptTapHandler(); }

void CCMenuItem::setOpacityModifyRGB(bool) {}

bool CCMenuItem::isOpacityModifyRGB() { return false; }

void CCMenuItem::activate() {
    if (!m_bEnabled) {
        return;
    }
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kCCMenuItemClickedNotification, nullptr);
    if (m_pListener && m_pfnSelector) {
        (m_pListener->*m_pfnSelector)(this);
    }
}

void CCMenuItem::selected() { m_bSelected = true; }

void CCMenuItem::unselected() { m_bSelected = false; }

void CCMenuItem::registerScriptTapHandler(int handler) {
    unregisterScriptTapHandler();
    m_nScriptTapHandler = handler;
}

void CCMenuItem::unregisterScriptTapHandler() { m_nScriptTapHandler = 0; }

bool CCMenuItem::isEnabled() { return m_bEnabled; }

void CCMenuItem::setEnabled(bool enabled) { m_bEnabled = enabled; }

bool CCMenuItem::isSelected() { return m_bSelected; }

void CCMenuItem::setTarget(CCObject* listener, SEL_MenuHandler selector) {
    m_pListener = listener;
    m_pfnSelector = selector;
}

CCRect CCMenuItem::rect() {
    return CCRect(m_obPosition.x - m_obContentSize.width * m_obAnchorPoint.x,
                  m_obPosition.y - m_obContentSize.height * m_obAnchorPoint.y, m_obContentSize.width,
                  m_obContentSize.height);
}

}  // namespace engine
