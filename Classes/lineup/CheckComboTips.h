#pragma once

#include <vector>

#include "layers_scenes_transitions_nodes/CCLayer.h"

class CheckComboUtils;
class SlotInfo;
struct OldSlotInfo;

// The rich-text tip that floats up over the line-up after a card went into or out of a place,
// telling what the card brings and the combos it set off; it removes itself when it has faded.
class CheckComboTips : public engine::CCLayer {
public:
    static const char* layoutFile() { return "ui_ccb/lineup_tips.ccbi"; }
    static const int kBackgroundTag = 1;

    // Null when there is nothing to tell or the layout cannot be read.
    static CheckComboTips* create(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old);
    ~CheckComboTips() override;

    std::vector<int> getTriggeredSlots() const;
    CheckComboUtils* getUtils() const { return m_pUtils; }

private:
    CheckComboTips() = default;
    using engine::CCLayer::init;
    bool init(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old);
    void removeSelf(engine::CCNode* node);

    CheckComboUtils* m_pUtils = nullptr;
};
