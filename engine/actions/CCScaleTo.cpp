#include "actions/CCScaleTo.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCScaleTo::CCScaleTo()
    : m_fStartScaleX(0), m_fStartScaleY(0), m_fEndScaleX(0), m_fEndScaleY(0), m_fDeltaX(0), m_fDeltaY(0) {}

CCScaleTo* CCScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

CCScaleTo* CCScaleTo::create(float duration, float scaleX, float scaleY) {
    CCScaleTo* action = new CCScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool CCScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    CCActionInterval::initWithDuration(duration);
    m_fEndScaleX = scaleX;
    m_fEndScaleY = scaleY;
    return true;
}

CCObject* CCScaleTo::copyWithZone(CCZone* zone) {
    CCActionCopy<CCScaleTo> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    return copy.object();
}

void CCScaleTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_fStartScaleX = target->getScaleX();
    m_fStartScaleY = target->getScaleY();
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float t) {
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * t);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * t);
}

}  // namespace engine
