#pragma once

#include "LayoutOwner.h"
#include "base_nodes/CCNode.h"

namespace engine {
class CCHtmlTTF;
class CCLabelTTF;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

// One text notice of the notice pad: its title above its body, whose height follows the wrapped
// text; the background stretches to the cell.
class NoticePadItemCell : public LayoutOwner<NoticePadItemCell, engine::CCNode> {
public:
    static NoticePadItemCell* create();

    // Fills the cell with the model's notice of this index ("" for an index without one) and lays
    // it out.
    void setNoticeIndex(unsigned index);
    void setTouchPriority(int priority) { m_nTouchPriority = priority; }

    engine::CCLabelTTF* getTitle() const { return m_pTitle; }
    engine::CCHtmlTTF* getComment() const { return m_pComment; }

private:
    NoticePadItemCell();

    int m_nTouchPriority = 0;
    engine::extension::CCScale9Sprite* m_pBg = nullptr;
    engine::CCNode* m_pTitleNode = nullptr;
    engine::CCLabelTTF* m_pTitle = nullptr;
    engine::CCHtmlTTF* m_pComment = nullptr;
};
