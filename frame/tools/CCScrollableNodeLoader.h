#pragma once

#include "CCBReader/CCNodeLoader.h"
#include "tools/CCScrollableNode.h"

namespace engine {
namespace extension {

// Scene-file class "CCScrollableNode": the standard node properties.
class CCScrollableNodeLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCScrollableNodeLoader)

protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return CCScrollableNode::create(); }
};

}  // namespace extension
}  // namespace engine
