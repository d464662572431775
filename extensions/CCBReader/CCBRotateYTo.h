#ifndef EXTENSIONS_CCBREADER_CCBROTATEYTO_H
#define EXTENSIONS_CCBREADER_CCBROTATEYTO_H

#include "CCBReader/CCBRotateAction.h"
#include "base_nodes/CCNode.h"

namespace engine {
namespace extension {

struct CCBRotationYAngle {
    static float get(CCNode* node) { return node->getRotationY(); }
    static void set(CCNode* node, float angle) { node->setRotationY(angle); }
};

// Turns the node's rotation Y to an angle, unwrapped.
class CCBRotateYTo : public CCBRotateAction<CCBRotateYTo, CCBRotationYAngle> {};

}  // namespace extension
}  // namespace engine

#endif
