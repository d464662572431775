#include "actions/CCActionInterval.h"

#include <algorithm>
#include <cfloat>

#include "actions/CCActionSupport.h"

namespace engine {

CCActionInterval::CCActionInterval() : m_elapsed(0), m_bFirstTick(true) {}

bool CCActionInterval::initWithDuration(float d) {
    m_fDuration = d == 0 ? FLT_EPSILON : d;
    m_elapsed = 0;
    m_bFirstTick = true;
    return true;
}

CCObject* CCActionInterval::copyWithZone(CCZone* zone) {
    CCActionCopy<CCActionInterval> copy(zone);
    CCFiniteTimeAction::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration);
    return copy.object();
}

bool CCActionInterval::isDone() { return m_elapsed >= m_fDuration; }

void CCActionInterval::startWithTarget(CCNode* target) {
    CCFiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_bFirstTick = true;
}

void CCActionInterval::step(float dt) {
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    float t = m_elapsed / std::max(m_fDuration, FLT_EPSILON);
    update(std::max(0.0f, std::min(1.0f, t)));
}

CCActionInterval* CCActionInterval::reverse() { return nullptr; }

}  // namespace engine
