#include "actions/CCRepeatForever.h"

#include "actions/CCActionSupport.h"

namespace engine {

CCRepeatForever::CCRepeatForever() : m_pInnerAction(nullptr) {}

CCRepeatForever::~CCRepeatForever() { CC_SAFE_RELEASE(m_pInnerAction); }

CCRepeatForever* CCRepeatForever::create(CCActionInterval* action) {
    CCRepeatForever* repeat = new CCRepeatForever();
    repeat->initWithAction(action);
    repeat->autorelease();
    return repeat;
}

bool CCRepeatForever::initWithAction(CCActionInterval* action) {
    assignRetained(m_pInnerAction, action);
    m_fDuration = 0;
    return true;
}

CCObject* CCRepeatForever::copyWithZone(CCZone* zone) {
    CCActionCopy<CCRepeatForever> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithAction(copyAutoreleased(m_pInnerAction));
    return copy.object();
}

void CCRepeatForever::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCRepeatForever::step(float dt) {
    m_pInnerAction->step(dt);
    if (m_pInnerAction->isDone()) {
        // Carry the overshoot into the next run.
        float overshoot = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
        m_pInnerAction->startWithTarget(m_pTarget);
        m_pInnerAction->step(0);
        m_pInnerAction->step(overshoot);
    }
}

void CCRepeatForever::update(float) {}

bool CCRepeatForever::isDone() { return false; }

CCActionInterval* CCRepeatForever::reverse() {
    CCActionInterval* inner = m_pInnerAction->reverse();
    return inner ? create(inner) : nullptr;
}

}  // namespace engine
