#include "tools/CCScissorNode.h"

#include "tools/NodeClipping.h"

using namespace engine;

CCScissorNode* CCScissorNode::create() {
    CCScissorNode* node = new CCScissorNode();
    return ccFinishCreate(node, node->init());
}

CCScissorNode* CCScissorNode::create(const CCSize& size) {
    CCScissorNode* node = create();
    if (node) {
        node->setContentSize(size);
    }
    return node;
}

void CCScissorNode::visit() {
    visitClipped(this, getContentSize(), [this] { CCNode::visit(); });
}
