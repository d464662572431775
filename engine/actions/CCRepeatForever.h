#ifndef ENGINE_ACTIONS_CCREPEATFOREVER_H
#define ENGINE_ACTIONS_CCREPEATFOREVER_H

#include "actions/CCActionInterval.h"

namespace engine {

// Restarts its inner action whenever it finishes; never done. Its duration is 0.
class CCRepeatForever : public CCActionInterval {
public:
    CCRepeatForever();
    ~CCRepeatForever() override;

    static CCRepeatForever* create(CCActionInterval* action);
    bool initWithAction(CCActionInterval* action);

    CCActionInterval* getInnerAction() const { return m_pInnerAction; }

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() override;
    CCActionInterval* reverse() override;

protected:
    CCActionInterval* m_pInnerAction;
};

}  // namespace engine

#endif
