#include "actions/CCJumpBy.h"

#include <cmath>

#include "actions/CCActionSupport.h"
#include "actions/CCMoveBy.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCJumpBy::CCJumpBy() : m_height(0), m_nJumps(0) {}

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& position, float height, unsigned int jumps) {
    CCJumpBy* action = new CCJumpBy();
    action->initWithDuration(duration, position, height, jumps);
    action->autorelease();
    return action;
}

bool CCJumpBy::initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps) {
    CCActionInterval::initWithDuration(duration);
    m_delta = position;
    m_height = height;
    m_nJumps = jumps;
    return true;
}

CCObject* CCJumpBy::copyWithZone(CCZone* zone) {
    CCActionCopy<CCJumpBy> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    return copy.object();
}

void CCJumpBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_previousPos = m_startPosition = target->getPosition();
}

void CCJumpBy::update(float t) {
    float frac = fmodf(t * static_cast<float>(m_nJumps), 1.0f);
    float y = m_height * 4 * frac * (1 - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    CCMoveBy::moveStacked(m_pTarget, m_startPosition, m_previousPos, CCPoint(x, y));
}

CCActionInterval* CCJumpBy::reverse() { return create(m_fDuration, m_delta * -1.0f, m_height, m_nJumps); }

}  // namespace engine
