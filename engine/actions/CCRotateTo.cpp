#include "actions/CCRotateTo.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCRotateTo::CCRotateTo()
    : m_fDstAngleX(0), m_fStartAngleX(0), m_fDiffAngleX(0), m_fDstAngleY(0), m_fStartAngleY(0), m_fDiffAngleY(0) {}

CCRotateTo* CCRotateTo::create(float duration, float angle) {
    CCRotateTo* action = new CCRotateTo();
    action->initWithDuration(duration, angle, angle);
    action->autorelease();
    return action;
}

bool CCRotateTo::initWithDuration(float duration, float angleX, float angleY) {
    CCActionInterval::initWithDuration(duration);
    m_fDstAngleX = angleX;
    m_fDstAngleY = angleY;
    return true;
}

CCObject* CCRotateTo::copyWithZone(CCZone* zone) {
    CCActionCopy<CCRotateTo> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_fDstAngleX, m_fDstAngleY);
    return copy.object();
}

void CCRotateTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_fStartAngleX = reducedAngle(target->getRotationX(), 360);
    m_fDiffAngleX = shortestTurn(m_fDstAngleX - m_fStartAngleX);
    m_fStartAngleY = reducedAngle(target->getRotationY(), 360);
    m_fDiffAngleY = shortestTurn(m_fDstAngleY - m_fStartAngleY);
}

void CCRotateTo::update(float t) {
    m_pTarget->setRotationX(m_fStartAngleX + m_fDiffAngleX * t);
    m_pTarget->setRotationY(m_fStartAngleY + m_fDiffAngleY * t);
}

}  // namespace engine
