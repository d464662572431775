#pragma once

#include "base_nodes/CCNode.h"

// A node that clips its children to its content size.
class CCScissorNode : public engine::CCNode {
public:
    static CCScissorNode* create();
    static CCScissorNode* create(const engine::CCSize& size);

    void visit() override;
};
