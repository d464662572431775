#include "misc_nodes/CCProgressFromTo.h"

#include "actions/CCActionSupport.h"
#include "misc_nodes/CCProgressTimer.h"

namespace engine {

CCProgressFromTo::CCProgressFromTo() : m_fTo(0), m_fFrom(0) {}

CCProgressFromTo* CCProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    CCProgressFromTo* action = new CCProgressFromTo();
    action->initWithDuration(duration, fromPercentage, toPercentage);
    action->autorelease();
    return action;
}

bool CCProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    CCActionInterval::initWithDuration(duration);
    m_fFrom = fromPercentage;
    m_fTo = toPercentage;
    return true;
}

CCObject* CCProgressFromTo::copyWithZone(CCZone* zone) {
    CCActionCopy<CCProgressFromTo> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_fFrom, m_fTo);
    return copy.object();
}

void CCProgressFromTo::update(float time) {
    static_cast<CCProgressTimer*>(m_pTarget)->setPercentage(m_fFrom + (m_fTo - m_fFrom) * time);
}

CCActionInterval* CCProgressFromTo::reverse() { return create(m_fDuration, m_fTo, m_fFrom); }

}  // namespace engine
