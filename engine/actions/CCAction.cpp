#include "actions/CCAction.h"

#include "actions/CCActionSupport.h"

namespace engine {

CCAction::CCAction() : m_pOriginalTarget(nullptr), m_pTarget(nullptr), m_nTag(kCCActionTagInvalid) {}

CCAction::~CCAction() = default;

CCObject* CCAction::copyWithZone(CCZone* zone) {
    CCActionCopy<CCAction> copy(zone);
    copy->m_nTag = m_nTag;
    return copy.object();
}

void CCAction::update(float) {}

bool CCAction::isDone() { return true; }

void CCAction::startWithTarget(CCObject* target) {
    m_pOriginalTarget = target;
    m_pTarget = target;
}

void CCAction::stop() { m_pTarget = nullptr; }

void CCAction::step(float) {}

}  // namespace engine
