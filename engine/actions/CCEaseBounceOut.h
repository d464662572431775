#ifndef ENGINE_ACTIONS_CCEASEBOUNCEOUT_H
#define ENGINE_ACTIONS_CCEASEBOUNCEOUT_H

#include "actions/CCEaseBounce.h"

namespace engine {

// Bounces as it reaches the end.
class CCEaseBounceOut : public CCEaseBounce {
public:
    static CCEaseBounceOut* create(CCActionInterval* action);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
