#ifndef ENGINE_ACTIONS_CCDELAYTIME_H
#define ENGINE_ACTIONS_CCDELAYTIME_H

#include "actions/CCActionInterval.h"

namespace engine {

// Waits for its duration.
class CCDelayTime : public CCActionInterval {
public:
    static CCDelayTime* create(float d);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
