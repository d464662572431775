#ifndef ENGINE_ACTIONS_CCEASEBOUNCEIN_H
#define ENGINE_ACTIONS_CCEASEBOUNCEIN_H

#include "actions/CCEaseBounce.h"

namespace engine {

// Bounces before it leaves the start.
class CCEaseBounceIn : public CCEaseBounce {
public:
    static CCEaseBounceIn* create(CCActionInterval* action);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
