#ifndef ENGINE_ACTIONS_CCACTION_H
#define ENGINE_ACTIONS_CCACTION_H

#include "cocoa/CCObject.h"

namespace engine {

enum {
    kCCActionTagInvalid = -1,
};

// Base of every action: something that changes a target over time or at once.
// Targets are held weakly; the action manager keeps them alive.
class CCAction : public CCObject {
public:
    CCAction();
    ~CCAction() override;

    CCObject* copyWithZone(CCZone* zone) override;

    void update(float time) override;
    virtual bool isDone();
    virtual void startWithTarget(CCObject* target);
    virtual void stop();
    virtual void step(float dt);

    CCObject* getOriginalTarget() const { return m_pOriginalTarget; }
    void setOriginalTarget(CCObject* target) { m_pOriginalTarget = target; }
    CCObject* getTarget() const { return m_pTarget; }
    void setTarget(CCObject* target) { m_pTarget = target; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }

protected:
    CCObject* m_pOriginalTarget;
    CCObject* m_pTarget;
    int m_nTag;
};

}  // namespace engine

#endif
