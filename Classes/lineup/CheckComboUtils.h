#pragma once

#include <string>
#include <vector>

#include "cocoa/CCObject.h"

class SlotInfo;
struct KnightComboSkill;
struct OldSlotInfo;

// The tip of one line-up change: what the new card brings and every combo the change set off,
// in this slot or, for a new knight, in the other slots.
class CheckComboUtils : public engine::CCObject {
public:
    // The slot must not be null; slot type 0 knight, 1 weapon, 2 armour, 3 horse, 4 book.
    static CheckComboUtils* create(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old);

    const std::string& getTipText() const { return m_text; }
    const std::vector<int>& getTriggeredSlots() const { return m_triggeredSlots; }

    void checkSlotCombos();
    void addComboTip(const KnightComboSkill& combo);

private:
    CheckComboUtils() = default;
    bool init(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old);
    void checkAddValue();
    void checkDiffValue(const OldSlotInfo& old);
    void checkIfTriggerSelfCombo();
    void checkIsTriggerSlotCombo(const SlotInfo* other);
    // The compound code of the slot's card of the changed kind; -1 when that place is empty.
    int changedEquipmentCode() const;

    SlotInfo* m_pSlotInfo = nullptr;
    int m_slotType = -1;
    int m_pastId = -1;
    std::string m_text;
    std::vector<int> m_triggeredSlots;
    std::vector<int> m_tippedAssociations;
};
