#pragma once

#include "CCBReader/CCNodeLoader.h"
#include "tools/CCScissorNode.h"

// Scene-file class "CCScissorNode": the standard node properties.
class CCScissorNodeLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCScissorNodeLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return CCScissorNode::create();
    }
};
