#include "tools/CCVisibleAction.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

using namespace engine;

CCVisibleAction* CCVisibleAction::create(bool visible) {
    CCVisibleAction* action = new CCVisibleAction();
    action->m_bVisible = visible;
    action->autorelease();
    return action;
}

CCObject* CCVisibleAction::copyWithZone(CCZone* zone) {
    CCActionCopy<CCVisibleAction> copy(zone);
    CCActionInstant::copyWithZone(copy.zone());
    copy->m_bVisible = m_bVisible;
    return copy.object();
}

void CCVisibleAction::update(float) {
    if (m_pTarget) {
        m_pTarget->setVisible(m_bVisible);
    }
}

CCFiniteTimeAction* CCVisibleAction::reverse() { return create(!m_bVisible); }
