#include "misc_nodes/CCProgressTo.h"

#include "actions/CCActionSupport.h"
#include "misc_nodes/CCProgressTimer.h"

namespace engine {

CCProgressTo::CCProgressTo() : m_fTo(0), m_fFrom(0) {}

CCProgressTo* CCProgressTo::create(float duration, float percent) {
    CCProgressTo* action = new CCProgressTo();
    action->initWithDuration(duration, percent);
    action->autorelease();
    return action;
}

bool CCProgressTo::initWithDuration(float duration, float percent) {
    CCActionInterval::initWithDuration(duration);
    m_fTo = percent;
    return true;
}

CCObject* CCProgressTo::copyWithZone(CCZone* zone) {
    CCActionCopy<CCProgressTo> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_fTo);
    return copy.object();
}

void CCProgressTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_fFrom = static_cast<CCProgressTimer*>(target)->getPercentage();
    if (m_fFrom == 100) {
        m_fFrom = 0;
    }
}

void CCProgressTo::update(float time) {
    static_cast<CCProgressTimer*>(m_pTarget)->setPercentage(m_fFrom + (m_fTo - m_fFrom) * time);
}

CCActionInterval* CCProgressTo::reverse() { return nullptr; }

}  // namespace engine
