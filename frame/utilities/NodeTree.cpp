#include "NodeTree.h"

#include "base_nodes/CCNode.h"
#include "cocoa/CCArray.h"
#include "platform/CCLog.h"

#include <string>

void dumpNodeTree(engine::CCNode* node, int depth) {
    if (!node) return;
    const std::string indent(size_t(depth > 0 ? depth : 0) * 2, ' ');
#ifndef NDEBUG
    engine::CCLog("%snode tag %d, %u children", indent.c_str(), node->getTag(), node->getChildrenCount());
#endif
    engine::CCArray* children = node->getChildren();
    if (!children) return;
    engine::CCObject* child = nullptr;
    CCARRAY_FOREACH(children, child) {
        if (auto* childNode = dynamic_cast<engine::CCNode*>(child)) dumpNodeTree(childNode, depth + 1);
    }
}
