#ifndef ENGINE_ACTIONS_CCEASEIN_H
#define ENGINE_ACTIONS_CCEASEIN_H

#include "actions/CCEaseRateAction.h"

namespace engine {

// Eases in: t to the power of the rate.
class CCEaseIn : public CCEaseRateAction {
public:
    static CCEaseIn* create(CCActionInterval* action, float rate);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
