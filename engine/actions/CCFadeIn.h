#ifndef ENGINE_ACTIONS_CCFADEIN_H
#define ENGINE_ACTIONS_CCFADEIN_H

#include "actions/CCActionInterval.h"

namespace engine {

// Fades the node in to full opacity. Nodes without colour and opacity are left alone.
class CCFadeIn : public CCActionInterval {
public:
    static CCFadeIn* create(float duration);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
