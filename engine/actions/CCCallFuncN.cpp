#include "actions/CCCallFuncN.h"

#include "actions/CCActionSupport.h"

namespace engine {

CCCallFuncN::CCCallFuncN() : m_pCallFuncN(nullptr) {}

CCCallFuncN* CCCallFuncN::create(CCObject* selectorTarget, SEL_CallFuncN selector) {
    CCCallFuncN* action = new CCCallFuncN();
    action->initWithTarget(selectorTarget, selector);
    action->autorelease();
    return action;
}

unsigned int CCCallFuncN::getClassTypeInfo() { return callFuncTypeId(); }

bool CCCallFuncN::initWithTarget(CCObject* selectorTarget, SEL_CallFuncN selector) {
    CCCallFunc::initWithTarget(selectorTarget);
    m_pCallFuncN = selector;
    return true;
}

CCObject* CCCallFuncN::copyWithZone(CCZone* zone) {
    CCActionCopy<CCCallFuncN> copy(zone);
    CCCallFunc::copyWithZone(copy.zone());
    copy->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
    return copy.object();
}

void CCCallFuncN::execute() {
    if (m_pCallFuncN) {
        CCObject* receiver = m_pSelectorTarget;
        SEL_CallFuncN selector = m_pCallFuncN;
        (receiver->*selector)(m_pTarget);
    }
}

}  // namespace engine
