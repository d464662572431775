#pragma once

#include "CCBReader/CCNodeLoader.h"
#include "tools/CCSlotMachineNode.h"

namespace engine {
namespace extension {

// Scene-file class "CCSlotMachineNode": the standard node properties.
class CCSlotMachineNodeLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCSlotMachineNodeLoader)

protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return CCSlotMachineNode::create(); }
};

}  // namespace extension
}  // namespace engine
