#ifndef ENGINE_ACTIONS_CCACTION_H
#define ENGINE_ACTIONS_CCACTION_H

#include "cocoa/CCObject.h"

namespace engine {

class CCNode;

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
    virtual void startWithTarget(CCNode* target);
    virtual void stop();
    virtual void step(float dt);

    CCNode* getOriginalTarget() const { return m_pOriginalTarget; }
    void setOriginalTarget(CCNode* target) { m_pOriginalTarget = target; }
    CCNode* getTarget() const { return m_pTarget; }
    void setTarget(CCNode* target) { m_pTarget = target; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }

protected:
    CCNode* m_pOriginalTarget;
    CCNode* m_pTarget;
    int m_nTag;
};

}  // namespace engine

#endif
