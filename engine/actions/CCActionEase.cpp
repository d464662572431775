#include "actions/CCActionEase.h"

namespace engine {

CCActionEase::CCActionEase() : m_pInner(nullptr) {}

CCActionEase::~CCActionEase() { CC_SAFE_RELEASE(m_pInner); }

CCActionEase* CCActionEase::create(CCActionInterval* action) { return createAround<CCActionEase>(action); }

bool CCActionEase::initWithAction(CCActionInterval* action) {
    initWithDuration(action->getDuration());
    assignRetained(m_pInner, action);
    return true;
}

CCActionInterval* CCActionEase::getInnerAction() { return m_pInner; }

CCObject* CCActionEase::copyWithZone(CCZone* zone) {
    CCActionCopy<CCActionEase> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithAction(copyAutoreleased(m_pInner));
    return copy.object();
}

void CCActionEase::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pInner->startWithTarget(m_pTarget);
}

void CCActionEase::stop() {
    m_pInner->stop();
    CCActionInterval::stop();
}

void CCActionEase::update(float t) { m_pInner->update(t); }

CCActionInterval* CCActionEase::reverse() { return reverseAround<CCActionEase>(); }

}  // namespace engine
