#include "actions/CCCallFuncO.h"

#include "actions/CCActionSupport.h"

namespace engine {

CCCallFuncO::CCCallFuncO() : m_pCallFuncO(nullptr), m_pObject(nullptr) {}

CCCallFuncO::~CCCallFuncO() { CC_SAFE_RELEASE(m_pObject); }

CCCallFuncO* CCCallFuncO::create(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object) {
    CCCallFuncO* action = new CCCallFuncO();
    action->initWithTarget(selectorTarget, selector, object);
    action->autorelease();
    return action;
}

unsigned int CCCallFuncO::getClassTypeInfo() { return callFuncTypeId(); }

bool CCCallFuncO::initWithTarget(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object) {
    CCCallFunc::initWithTarget(selectorTarget);
    assignRetained(m_pObject, object);
    m_pCallFuncO = selector;
    return true;
}

CCObject* CCCallFuncO::copyWithZone(CCZone* zone) {
    CCActionCopy<CCCallFuncO> copy(zone);
    CCCallFunc::copyWithZone(copy.zone());
    copy->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
    return copy.object();
}

void CCCallFuncO::execute() {
    if (m_pCallFuncO) {
        (m_pSelectorTarget->*m_pCallFuncO)(m_pObject);
    }
}

}  // namespace engine
