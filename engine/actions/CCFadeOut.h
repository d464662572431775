#ifndef ENGINE_ACTIONS_CCFADEOUT_H
#define ENGINE_ACTIONS_CCFADEOUT_H

#include "actions/CCActionInterval.h"

namespace engine {

// Fades the node out to no opacity. Nodes without colour and opacity are left alone.
class CCFadeOut : public CCActionInterval {
public:
    static CCFadeOut* create(float duration);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
