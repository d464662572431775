#ifndef EXTENSIONS_CCBREADER_CCBROTATEXTO_H
#define EXTENSIONS_CCBREADER_CCBROTATEXTO_H

#include "CCBReader/CCBRotateAction.h"
#include "base_nodes/CCNode.h"

namespace engine {
namespace extension {

struct CCBRotationXAngle {
    static float get(CCNode* node) { return node->getRotationX(); }
    static void set(CCNode* node, float angle) { node->setRotationX(angle); }
};

// Turns the node's rotation X to an angle, unwrapped.
class CCBRotateXTo : public CCBRotateAction<CCBRotateXTo, CCBRotationXAngle> {};

}  // namespace extension
}  // namespace engine

#endif
