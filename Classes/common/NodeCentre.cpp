#include "NodeCentre.h"

#include "base_nodes/CCNode.h"

using namespace engine;

CCPoint centreOf(const CCNode* node) {
    const CCSize size = node->getContentSize();
    return CCPoint(size.width / 2, size.height / 2);
}
