#pragma once

#include "CCBReader/CCNodeLoader.h"
#include "tools/CCRevolvingDoorNode.h"

namespace engine {
namespace extension {

// Scene-file class "CCRevolvingDoorNode": the standard node properties.
class CCRevolvingDoorNodeLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCRevolvingDoorNodeLoader)

protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return CCRevolvingDoorNode::create(); }
};

}  // namespace extension
}  // namespace engine
