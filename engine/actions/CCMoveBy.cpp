#include "actions/CCMoveBy.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& deltaPosition) {
    CCMoveBy* action = new CCMoveBy();
    action->initWithDuration(duration, deltaPosition);
    action->autorelease();
    return action;
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& deltaPosition) {
    CCActionInterval::initWithDuration(duration);
    m_positionDelta = deltaPosition;
    return true;
}

void CCMoveBy::moveStacked(CCNode* node, CCPoint& start, CCPoint& previous, const CCPoint& offset) {
    start = start + (node->getPosition() - previous);
    CCPoint position = start + offset;
    node->setPosition(position);
    previous = position;
}

CCObject* CCMoveBy::copyWithZone(CCZone* zone) {
    CCActionCopy<CCMoveBy> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_positionDelta);
    return copy.object();
}

void CCMoveBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_previousPosition = m_startPosition = target->getPosition();
}

void CCMoveBy::update(float t) { moveStacked(m_pTarget, m_startPosition, m_previousPosition, m_positionDelta * t); }

CCActionInterval* CCMoveBy::reverse() { return create(m_fDuration, m_positionDelta * -1.0f); }

}  // namespace engine
