#ifndef ENGINE_ACTIONS_CCEASEINOUT_H
#define ENGINE_ACTIONS_CCEASEINOUT_H

#include "actions/CCEaseRateAction.h"

namespace engine {

// Eases in over the first half and out over the second.
class CCEaseInOut : public CCEaseRateAction {
public:
    static CCEaseInOut* create(CCActionInterval* action, float rate);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
