#pragma once

#include <string>

#include "LayoutOwner.h"
#include "ActivityBranchItem.h"
#include "AwardIconInfo.h"
#include "base_nodes/CCNode.h"
#include "tools/CCDraggableSpriteActionDelegate.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenu;
class CCMenuItemImage;
class CCSprite;
}  // namespace engine

// One branch row of an activity's column: a caption, four icon slots joined by operator signs,
// centred in their area, and a claim button. Inside a slot: the icon (tag 1, with its frame as
// its own child tag 1), the text (tag 2) and a count node (tag 3, its label tag 1). Touching an
// icon shows what the award is. The dynamic and the ranking rows fill the slots their own way.
class ActivityBranchCell : public LayoutOwner<ActivityBranchCell, engine::CCNode>,
                           public CCDraggableSpriteActionDelegate {
public:
    static const int kSlotCount = 4;
    static const int kIconTag = 1, kTextTag = 2, kCountTag = 3;
    // The rows of the dynamic and the ranking activities share one layout.
    static const char* layoutFile() { return "ui_ccb/dynamic_activity_cell.ccbi"; }

    void draggableSpriteClicked(CCDraggableSprite* sprite) override;
    void onRewardTouched(engine::CCObject* sender);

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    engine::CCNode* getSlot(int index) const { return index >= 0 && index < kSlotCount ? m_pCells[index] : nullptr; }
    engine::CCSprite* getOperator(int index) const {
        return index >= 0 && index < kSlotCount - 1 ? m_pOperators[index] : nullptr;
    }
    engine::CCMenuItemImage* getButton() const { return m_pBtn; }
    engine::CCLabelTTF* getDescLabel() const { return m_pDesc; }

protected:
    // The owner names the row in log lines.
    explicit ActivityBranchCell(const char* owner);

    // The caption, the menu, the button, the slot area and the first two slots are bound; each
    // one missing is logged.
    bool hasMembers() const { return members().allBound(layoutFile()); }
    // The menu's touch priority 0, the button's tag the branch index, the caption its text.
    void setUpRow(int branchIndex, const std::string& caption);
    // Shows the record in the slot; false when it cannot be displayed (the slot stays free).
    // countText, when not empty, shows in the count node; else the count node is hidden.
    bool setRewardSlot(engine::CCNode* slot, const ActivityBranchItem& record, const AwardIconInfo& display,
                       const std::string& countText);
    // Re-initialises operator `index` (when bound) with the frame and shows it.
    void showOperator(int index, const char* frame);
    // Hides the slots from `used` on with the operator before each, then centres the used ones.
    void finishSlots(int used);

    uint32_t m_nActivityId = 0;
    int m_nBranchIndex = 0;
    engine::CCLabelTTF* m_pDesc = nullptr;
    engine::CCNode* m_pCellsNode = nullptr;
    engine::CCNode* m_pCells[kSlotCount] = {};
    engine::CCSprite* m_pOperators[kSlotCount - 1] = {};
    engine::CCMenu* m_pMenu = nullptr;
    engine::CCMenuItemImage* m_pBtn = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;

private:
};
