#include "actions/CCCallFuncND.h"

#include "actions/CCActionSupport.h"

namespace engine {

CCCallFuncND::CCCallFuncND() : m_pCallFuncND(nullptr), m_pData(nullptr) {}

CCCallFuncND* CCCallFuncND::create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data) {
    CCCallFuncND* action = new CCCallFuncND();
    action->initWithTarget(selectorTarget, selector, data);
    action->autorelease();
    return action;
}

bool CCCallFuncND::initWithTarget(CCObject* selectorTarget, SEL_CallFuncND selector, void* data) {
    CCCallFunc::initWithTarget(selectorTarget);
    m_pCallFuncND = selector;
    m_pData = data;
    return true;
}

CCObject* CCCallFuncND::copyWithZone(CCZone* zone) {
    CCActionCopy<CCCallFuncND> copy(zone);
    CCCallFunc::copyWithZone(copy.zone());
    copy->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
    return copy.object();
}

void CCCallFuncND::execute() {
    if (m_pCallFuncND) {
        CCObject* receiver = m_pSelectorTarget;
        SEL_CallFuncND selector = m_pCallFuncND;
        (receiver->*selector)(m_pTarget, m_pData);
    }
}

}  // namespace engine
