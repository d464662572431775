#pragma once

#include <memory>
#include <vector>

#include "KnightComboSkill.h"

class CardInfo;
class SlotInfo;

// The evaluated combos of one line-up slot, in the order its knight's row names them.
class KnightComboSkillList {
public:
    using Records = std::vector<std::unique_ptr<KnightComboSkill>>;

    void clear() { m_records.clear(); }
    void add(std::unique_ptr<KnightComboSkill> record) { m_records.push_back(std::move(record)); }
    const Records& records() const { return m_records; }
    bool empty() const { return m_records.empty(); }

private:
    Records m_records;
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
bool isComboSkillComplete(const KnightComboSkillList& list, int associationId);
// The first record of that association; null when none.
KnightComboSkill* findComboSkill(const KnightComboSkillList& list, int associationId);
