#ifndef ENGINE_ACTIONS_CCACTIONINTERVAL_H
#define ENGINE_ACTIONS_CCACTIONINTERVAL_H

#include "actions/CCFiniteTimeAction.h"

namespace engine {

// An action that runs over its duration and drives its effect through update(t),
// t going from 0 to 1.
class CCActionInterval : public CCFiniteTimeAction {
public:
    CCActionInterval();

    // A duration of 0 is held as FLT_EPSILON.
    bool initWithDuration(float d);

    float getElapsed() const { return m_elapsed; }

    CCObject* copyWithZone(CCZone* zone) override;
    bool isDone() override;
    void startWithTarget(CCNode* target) override;
    void step(float dt) override;
    CCActionInterval* reverse() override;

protected:
    float m_elapsed;
    bool m_bFirstTick;
};

}  // namespace engine

#endif
