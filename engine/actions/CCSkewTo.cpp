#include "actions/CCSkewTo.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCSkewTo::CCSkewTo() : m_fStartSkewX(0), m_fStartSkewY(0), m_fEndSkewX(0), m_fEndSkewY(0), m_fDeltaX(0), m_fDeltaY(0) {}

CCSkewTo* CCSkewTo::create(float duration, float skewX, float skewY) {
    CCSkewTo* action = new CCSkewTo();
    action->initWithDuration(duration, skewX, skewY);
    action->autorelease();
    return action;
}

bool CCSkewTo::initWithDuration(float duration, float skewX, float skewY) {
    CCActionInterval::initWithDuration(duration);
    m_fEndSkewX = skewX;
    m_fEndSkewY = skewY;
    return true;
}

CCObject* CCSkewTo::copyWithZone(CCZone* zone) {
    CCActionCopy<CCSkewTo> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_fEndSkewX, m_fEndSkewY);
    return copy.object();
}

void CCSkewTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_fStartSkewX = reducedAngle(target->getSkewX(), 180);
    m_fDeltaX = shortestTurn(m_fEndSkewX - m_fStartSkewX);
    m_fStartSkewY = reducedAngle(target->getSkewY(), 360);
    m_fDeltaY = shortestTurn(m_fEndSkewY - m_fStartSkewY);
}

void CCSkewTo::update(float t) {
    m_pTarget->setSkewX(m_fStartSkewX + m_fDeltaX * t);
    m_pTarget->setSkewY(m_fStartSkewY + m_fDeltaY * t);
}

}  // namespace engine
