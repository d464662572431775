#include "actions/CCMoveTo.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position) {
    CCMoveTo* action = new CCMoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position) {
    CCActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}

CCObject* CCMoveTo::copyWithZone(CCZone* zone) {
    CCActionCopy<CCMoveTo> copy(zone);
    CCMoveBy::copyWithZone(copy.zone());
    copy->m_endPosition = m_endPosition;
    return copy.object();
}

void CCMoveTo::startWithTarget(CCNode* target) {
    CCMoveBy::startWithTarget(target);
    m_positionDelta = m_endPosition - target->getPosition();
}

}  // namespace engine
