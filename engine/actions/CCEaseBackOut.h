#ifndef ENGINE_ACTIONS_CCEASEBACKOUT_H
#define ENGINE_ACTIONS_CCEASEBACKOUT_H

#include "actions/CCActionEase.h"

namespace engine {

// Overshoots the end a little and comes back.
class CCEaseBackOut : public CCActionEase {
public:
    static CCEaseBackOut* create(CCActionInterval* action);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
