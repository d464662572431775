#ifndef ENGINE_ACTIONS_CCCALLFUNC_H
#define ENGINE_ACTIONS_CCCALLFUNC_H

#include "actions/CCActionInstant.h"

namespace engine {

class CCNode;

typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);

#define callfunc_selector(_SELECTOR) static_cast<engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<engine::SEL_CallFuncND>(&_SELECTOR)

// Calls a member function of its selector target, which it retains, when it runs.
class CCCallFunc : public CCActionInstant {
public:
    CCCallFunc();
    ~CCCallFunc() override;

    static CCCallFunc* create(CCObject* selectorTarget, SEL_CallFunc selector);

    // Retains the new selector target before it releases the previous one.
    virtual bool initWithTarget(CCObject* selectorTarget);
    virtual void execute();

    CCObject* getTargetCallback() const { return m_pSelectorTarget; }

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float time) override;

protected:
    // The class identifier shared by the call-back actions that answer one.
    static unsigned int callFuncTypeId();

    CCObject* m_pSelectorTarget;
    SEL_CallFunc m_pCallFunc;
};

}  // namespace engine

#endif
