#pragma once

#include "actions/CCActionInterval.h"

// Fades a node out together with all its descendants.
class CCNodeFadeOut : public engine::CCActionInterval {
public:
    static CCNodeFadeOut* create(float duration);

    engine::CCObject* copyWithZone(engine::CCZone* zone) override;
    void update(float t) override;
    engine::CCActionInterval* reverse() override;
};
