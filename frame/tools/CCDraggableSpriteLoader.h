#pragma once

#include "CCBReader/CCSpriteLoader.h"
#include "tools/CCDraggableSprite.h"

// Scene-file class "CCDraggableSprite": the standard sprite properties.
class CCDraggableSpriteLoader : public engine::extension::CCSpriteLoader {
public:
    CCB_LOADER_FACTORY(CCDraggableSpriteLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCDraggableSprite::create();
    }
};
