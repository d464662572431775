#pragma once

#include "CCBReader/CCNodeLoader.h"
#include "tools/CCSlideShowNode.h"

// Scene-file class "CCSlideShowNode": the standard node properties.
class CCSlideShowNodeLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCSlideShowNodeLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCSlideShowNode::create();
    }
};
