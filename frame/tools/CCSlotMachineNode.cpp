#include "tools/CCSlotMachineNode.h"

#include "cocoa/CCArray.h"
#include "tools/NodeClipping.h"

namespace engine {
namespace extension {

CCSlotMachineNode* CCSlotMachineNode::create() {
    CCSlotMachineNode* node = new CCSlotMachineNode();
    return ccFinishCreate(node, node->init());
}

CCSlotMachineNode::~CCSlotMachineNode() { CC_SAFE_RELEASE(m_items); }

void CCSlotMachineNode::setItems(CCArray* items) {
    CC_SAFE_RETAIN(items);
    CC_SAFE_RELEASE(m_items);
    m_items = items;
}

void CCSlotMachineNode::visit() {
    visitClipped(this, m_viewSize, [this] { CCNodeRGBA::visit(); });
}

}  // namespace extension
}  // namespace engine
