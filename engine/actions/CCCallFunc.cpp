#include "actions/CCCallFunc.h"

#include "actions/CCActionSupport.h"
#include "support/TypeInfo.h"

namespace engine {

CCCallFunc::CCCallFunc() : m_pSelectorTarget(nullptr), m_pCallFunc(nullptr) {}

CCCallFunc::~CCCallFunc() { CC_SAFE_RELEASE(m_pSelectorTarget); }

CCCallFunc* CCCallFunc::create(CCObject* selectorTarget, SEL_CallFunc selector) {
    CCCallFunc* action = new CCCallFunc();
    action->initWithTarget(selectorTarget);
    action->m_pCallFunc = selector;
    action->autorelease();
    return action;
}

bool CCCallFunc::initWithTarget(CCObject* selectorTarget) {
    assignRetained(m_pSelectorTarget, selectorTarget);
    return true;
}

void CCCallFunc::execute() {
    if (m_pCallFunc) {
        (m_pSelectorTarget->*m_pCallFunc)();
    }
}

CCObject* CCCallFunc::copyWithZone(CCZone* zone) {
    CCActionCopy<CCCallFunc> copy(zone);
    CCActionInstant::copyWithZone(copy.zone());
    copy->initWithTarget(m_pSelectorTarget);
    copy->m_pCallFunc = m_pCallFunc;
    return copy.object();
}

void CCCallFunc::update(float) { execute(); }

unsigned int CCCallFunc::callFuncTypeId() {
    static const unsigned int id = TypeInfo::getHashCodeByString("N6engine10CCCallFuncE");
    return id;
}

}  // namespace engine
