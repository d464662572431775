#pragma once

#include "actions/CCActionInterval.h"

// Fades a node in together with all its descendants.
class CCNodeFadeIn : public engine::CCActionInterval {
public:
    static CCNodeFadeIn* create(float duration);

    engine::CCObject* copyWithZone(engine::CCZone* zone) override;
    void update(float t) override;
    engine::CCActionInterval* reverse() override;

    // Every descendant (depth first, a child's children before the child), then the node itself,
    // that has colour and opacity gets the opacity.
    static void setTreeOpacity(engine::CCNode* node, unsigned char opacity);
};
