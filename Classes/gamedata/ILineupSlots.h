#pragma once

class EquipmentInfo;
class KnightComboSkillList;
class KnightInfo;

// The line-ups as the records they are made of reach them: the combos of a slot's knight and the
// pieces worn by the slot that holds a knight.
class ILineupSlots {
public:
    virtual ~ILineupSlots() = default;
    // Rebuilds the combos of the knight in the slot of that number (1-based): of the player's own
    // line-up for lineup 0, else of the clan line-up it names. A slot that does not exist leaves
    // the list as it is.
    virtual void fillSlotCombos(KnightComboSkillList& list, int slotNumber, int lineup) const = 0;
    // The weapon, armour, horse and book (each null when not worn) of the player's slot of that
    // number, or of the slot holding the knight when that one does not; false when none holds it.
    virtual bool getSlotPieces(const KnightInfo& knight, int slotNumber, const EquipmentInfo* (&pieces)[4]) const = 0;

    // The line-ups of this game state (LineupSlots).
    static const ILineupSlots& lineups();
};
