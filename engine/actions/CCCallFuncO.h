#ifndef ENGINE_ACTIONS_CCCALLFUNCO_H
#define ENGINE_ACTIONS_CCCALLFUNCO_H

#include "actions/CCCallFunc.h"
#include "support/TypeInfo.h"

namespace engine {

// Calls back with an object that it retains.
class CCCallFuncO : public CCCallFunc, public TypeInfo {
public:
    CCCallFuncO();
    ~CCCallFuncO() override;

    static CCCallFuncO* create(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object);

    unsigned int getClassTypeInfo() override;
    using CCCallFunc::initWithTarget;
    virtual bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object);

    CCObject* getObject() const { return m_pObject; }

    CCObject* copyWithZone(CCZone* zone) override;
    void execute() override;

protected:
    SEL_CallFuncO m_pCallFuncO;
    CCObject* m_pObject;
};

}  // namespace engine

#endif
