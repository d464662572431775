#pragma once

#include "base_nodes/CCNodeRGBA.h"

namespace engine {
class CCArray;

namespace extension {

// A node that clips its children to its view size.
class CCSlotMachineNode : public CCNodeRGBA {
public:
    static CCSlotMachineNode* create();
    ~CCSlotMachineNode() override;

    void setItems(CCArray* items);
    void setViewSize(const CCSize& size) { m_viewSize = size; }
    const CCSize& getViewSize() const { return m_viewSize; }

    void visit() override;

private:
    CCArray* m_items = nullptr;
    CCSize m_viewSize;
};

}  // namespace extension
}  // namespace engine
