#ifndef EXTENSIONS_CCBREADER_CCBROTATETO_H
#define EXTENSIONS_CCBREADER_CCBROTATETO_H

#include "CCBReader/CCBRotateAction.h"
#include "base_nodes/CCNode.h"

namespace engine {
namespace extension {

struct CCBRotationAngle {
    static float get(CCNode* node) { return node->getRotation(); }
    static void set(CCNode* node, float angle) { node->setRotation(angle); }
};

// Turns the node's rotation to an angle, unwrapped.
class CCBRotateTo : public CCBRotateAction<CCBRotateTo, CCBRotationAngle> {};

}  // namespace extension
}  // namespace engine

#endif
