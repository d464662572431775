#ifndef EXTENSIONS_GUI_CCSCROLLVIEW_CCTABLEVIEWCELL_H
#define EXTENSIONS_GUI_CCSCROLLVIEW_CCTABLEVIEWCELL_H

#include "GUI/CCScrollView/CCArrayForObjectSorting.h"
#include "GUI/CCScrollView/CCSortableObject.h"
#include "base_nodes/CCNode.h"

namespace engine {
namespace extension {

// One row of a table view; its index is also its object ID in the sorted cell arrays.
class CCTableViewCell : public CCNode, public CCSortableObject {
public:
    CCTableViewCell() : m_uIdx(CC_INVALID_INDEX) {}

    unsigned int getIdx() { return m_uIdx; }
    void setIdx(unsigned int idx) { m_uIdx = idx; }
    void reset() { m_uIdx = CC_INVALID_INDEX; }

    virtual void setObjectID(unsigned int idx) override { m_uIdx = idx; }
    virtual unsigned int getObjectID() override { return m_uIdx; }

private:
    unsigned int m_uIdx;
};

}  // namespace extension
}  // namespace engine

#endif
