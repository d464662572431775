#include "actions/CCBlink.h"

#include <cmath>

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCBlink::CCBlink() : m_nTimes(0), m_bOriginalState(false) {}

CCBlink* CCBlink::create(float duration, unsigned int times) {
    CCBlink* action = new CCBlink();
    action->initWithDuration(duration, times);
    action->autorelease();
    return action;
}

bool CCBlink::initWithDuration(float duration, unsigned int times) {
    CCActionInterval::initWithDuration(duration);
    m_nTimes = times;
    return true;
}

CCObject* CCBlink::copyWithZone(CCZone* zone) {
    CCActionCopy<CCBlink> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_nTimes);
    return copy.object();
}

void CCBlink::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_bOriginalState = target->isVisible();
}

void CCBlink::stop() {
    m_pTarget->setVisible(m_bOriginalState);
    CCActionInterval::stop();
}

void CCBlink::update(float t) {
    if (isDone()) {
        return;
    }
    float slice = 1.0f / static_cast<float>(m_nTimes);
    m_pTarget->setVisible(fmodf(t, slice) > slice / 2.0f);
}

CCActionInterval* CCBlink::reverse() { return create(m_fDuration, m_nTimes); }

}  // namespace engine
