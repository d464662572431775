#pragma once

#include "ILineupSlots.h"

class CardInfo;
class SlotInfo;

// The player's line-up in the slot list and the clan line-ups in their store, as the slots and
// knights below them reach them.
class LineupSlots final : public ILineupSlots {
public:
    void fillSlotCombos(KnightComboSkillList& list, int slotNumber, int lineup) const override;
    bool getSlotPieces(const KnightInfo& knight, int slotNumber, const EquipmentInfo* (&pieces)[4]) const override;
};

// Rebuilds the combos of the knight in the slot of that number (1-based): of the player's own
// line-up for septLineup 0, else of the clan line-up it names (1 attack, other values defence). A
// slot that does not exist leaves the list as it is.
void buildSlotComboSkills(KnightComboSkillList& list, int slotNumber, int septLineup = 0);
// Evaluates one association (knights of that line-up, or the equipment of the slot given) and
// appends its record; an unknown association appends nothing.
void addComboSkill(KnightComboSkillList& list, const SlotInfo* slot, int associationId, int septLineup = 0);
// The slot of that line-up holding the card; null when none holds it.
SlotInfo* findLineupSlotByCard(const CardInfo* card, int septLineup);
