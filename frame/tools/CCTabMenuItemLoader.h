#pragma once

#include "CCBReader/CCMenuItemImageLoader.h"
#include "tools/CCTabMenuItem.h"

// Scene-file class "CCTabMenuItem": the image item's properties; the tab reads its custom ones.
class CCTabMenuItemLoader : public engine::extension::CCMenuItemImageLoader {
public:
    CCB_LOADER_FACTORY(CCTabMenuItemLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCTabMenuItem::create();
    }
};
