#include "actions/CCRotateBy.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCRotateBy::CCRotateBy() : m_fAngleX(0), m_fStartAngleX(0), m_fAngleY(0), m_fStartAngleY(0) {}

CCRotateBy* CCRotateBy::create(float duration, float angle) { return create(duration, angle, angle); }

CCRotateBy* CCRotateBy::create(float duration, float angleX, float angleY) {
    CCRotateBy* action = new CCRotateBy();
    action->initWithDuration(duration, angleX, angleY);
    action->autorelease();
    return action;
}

bool CCRotateBy::initWithDuration(float duration, float angleX, float angleY) {
    CCActionInterval::initWithDuration(duration);
    m_fAngleX = angleX;
    m_fAngleY = angleY;
    return true;
}

CCObject* CCRotateBy::copyWithZone(CCZone* zone) {
    CCActionCopy<CCRotateBy> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_fAngleX, m_fAngleY);
    return copy.object();
}

void CCRotateBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_fStartAngleX = target->getRotationX();
    m_fStartAngleY = target->getRotationY();
}

void CCRotateBy::update(float t) {
    m_pTarget->setRotationX(m_fStartAngleX + m_fAngleX * t);
    m_pTarget->setRotationY(m_fStartAngleY + m_fAngleY * t);
}

CCActionInterval* CCRotateBy::reverse() { return create(m_fDuration, -m_fAngleX, -m_fAngleY); }

}  // namespace engine
