#ifndef ENGINE_ACTIONS_CCEASEBOUNCEINOUT_H
#define ENGINE_ACTIONS_CCEASEBOUNCEINOUT_H

#include "actions/CCEaseBounce.h"

namespace engine {

// Bounces at both ends.
class CCEaseBounceInOut : public CCEaseBounce {
public:
    static CCEaseBounceInOut* create(CCActionInterval* action);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
