#ifndef ENGINE_ACTIONS_CCACTIONINSTANT_H
#define ENGINE_ACTIONS_CCACTIONINSTANT_H

#include "actions/CCFiniteTimeAction.h"

namespace engine {

// An action that does its work in one step, through update(1).
class CCActionInstant : public CCFiniteTimeAction {
public:
    CCObject* copyWithZone(CCZone* zone) override;
    void update(float time) override;
    bool isDone() override;
    void step(float dt) override;
    // A copy of this action.
    CCFiniteTimeAction* reverse() override;
};

}  // namespace engine

#endif
