#include "actions/CCRepeat.h"

#include <cmath>

#include "actions/CCActionInstant.h"
#include "actions/CCActionSupport.h"

namespace engine {

CCRepeat::CCRepeat() : m_uTimes(0), m_uTotal(0), m_fNextDt(0), m_bActionInstant(false), m_pInnerAction(nullptr) {}

CCRepeat::~CCRepeat() { CC_SAFE_RELEASE(m_pInnerAction); }

CCRepeat* CCRepeat::create(CCFiniteTimeAction* action, unsigned int times) {
    CCRepeat* repeat = new CCRepeat();
    repeat->initWithAction(action, times);
    repeat->autorelease();
    return repeat;
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* action, unsigned int times) {
    initWithDuration(action->getDuration() * static_cast<float>(times));
    m_uTimes = times;
    assignRetained(m_pInnerAction, action);
    // An instant inner action runs only at the run boundaries, once per count.
    m_bActionInstant = dynamic_cast<CCActionInstant*>(action) != nullptr;
    m_uTotal = 0;
    return true;
}

CCObject* CCRepeat::copyWithZone(CCZone* zone) {
    CCActionCopy<CCRepeat> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithAction(copyAutoreleased(m_pInnerAction), m_uTimes);
    return copy.object();
}

void CCRepeat::startWithTarget(CCNode* target) {
    m_uTotal = 0;
    m_fNextDt = m_pInnerAction->getDuration() / m_fDuration;
    CCActionInterval::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCRepeat::stop() {
    m_pInnerAction->stop();
    CCActionInterval::stop();
}

void CCRepeat::update(float t) {
    // The run boundaries are sums of floats and may end above 1: at t = 1 the last
    // run is finished whatever they say.
    if (t < m_fNextDt && t < 1.0f) {
        m_pInnerAction->update(fmodf(t * static_cast<float>(m_uTimes), 1.0f));
        return;
    }
    float share = m_pInnerAction->getDuration() / m_fDuration;
    while (t > m_fNextDt && m_uTotal < m_uTimes) {
        m_pInnerAction->update(1.0f);
        m_uTotal++;
        m_pInnerAction->stop();
        m_pInnerAction->startWithTarget(m_pTarget);
        m_fNextDt += share;
    }
    if (t >= 1.0f && m_uTotal < m_uTimes) {
        m_uTotal++;
    }
    if (m_bActionInstant) {
        return;
    }
    if (m_uTotal == m_uTimes) {
        m_pInnerAction->update(1.0f);
        m_pInnerAction->stop();
    } else {
        // The time into the run that has just begun, on the inner action's own scale.
        m_pInnerAction->update((t - (m_fNextDt - share)) / share);
    }
}

bool CCRepeat::isDone() { return m_uTotal == m_uTimes; }

CCActionInterval* CCRepeat::reverse() {
    CCFiniteTimeAction* inner = m_pInnerAction->reverse();
    return inner ? create(inner, m_uTimes) : nullptr;
}

}  // namespace engine
