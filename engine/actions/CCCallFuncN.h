#ifndef ENGINE_ACTIONS_CCCALLFUNCN_H
#define ENGINE_ACTIONS_CCCALLFUNCN_H

#include "actions/CCCallFunc.h"
#include "support/TypeInfo.h"

namespace engine {

// Calls back with the node the action runs on.
class CCCallFuncN : public CCCallFunc, public TypeInfo {
public:
    CCCallFuncN();

    static CCCallFuncN* create(CCObject* selectorTarget, SEL_CallFuncN selector);

    unsigned int getClassTypeInfo() override;
    using CCCallFunc::initWithTarget;
    virtual bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncN selector);

    CCObject* copyWithZone(CCZone* zone) override;
    void execute() override;

protected:
    SEL_CallFuncN m_pCallFuncN;
};

}  // namespace engine

#endif
