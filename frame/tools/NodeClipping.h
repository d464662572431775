#pragma once

#include "base_nodes/CCNode.h"
#include "cocoa/CCGeometry.h"

// The screen rectangle that a size at a node's origin covers: the origin in world space, the size
// scaled by the node's and its ancestors' scales; a mirrored axis moves the origin to the other edge.
engine::CCRect nodeWorldRect(engine::CCNode* node, const engine::CCSize& size);

// Clips drawing to a rectangle between begin and end. Inside an enclosing clip the two rectangles
// intersect and the enclosing one comes back afterwards.
class NodeClipping {
public:
    void begin(const engine::CCRect& rect);
    void end();

private:
    engine::CCRect m_parentScissorRect;
    bool m_scissorRestored = false;
};

// Runs visitBase with drawing clipped to size at the node's origin; nothing when the node is hidden.
template <typename VisitBase>
void visitClipped(engine::CCNode* node, const engine::CCSize& size, VisitBase visitBase) {
    if (!node->isVisible()) {
        return;
    }
    NodeClipping clipping;
    clipping.begin(nodeWorldRect(node, size));
    visitBase();
    clipping.end();
}
