#ifndef ENGINE_ACTIONS_CCCALLFUNCND_H
#define ENGINE_ACTIONS_CCCALLFUNCND_H

#include "actions/CCCallFuncN.h"

namespace engine {

// Calls back with the node the action runs on and a data pointer it does not own.
class CCCallFuncND : public CCCallFuncN {
public:
    CCCallFuncND();

    static CCCallFuncND* create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data);

    using CCCallFuncN::initWithTarget;
    virtual bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncND selector, void* data);

    CCObject* copyWithZone(CCZone* zone) override;
    void execute() override;

protected:
    SEL_CallFuncND m_pCallFuncND;
    void* m_pData;
};

}  // namespace engine

#endif
