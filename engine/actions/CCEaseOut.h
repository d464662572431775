#ifndef ENGINE_ACTIONS_CCEASEOUT_H
#define ENGINE_ACTIONS_CCEASEOUT_H

#include "actions/CCEaseRateAction.h"

namespace engine {

// Eases out: t to the power of 1 / rate.
class CCEaseOut : public CCEaseRateAction {
public:
    static CCEaseOut* create(CCActionInterval* action, float rate);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
