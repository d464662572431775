#include "LineupSlots.h"

#include <algorithm>

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "IClanLineups.h"
#include "KnightComboSkillList.h"
#include "KnightInfo.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"

namespace {

bool hasCode(const KnightInfo* knight, uint32_t code) {
    return knight && static_cast<uint32_t>(knight->getReincarnateCode()) == code;
}

bool knightInLineup(uint32_t code, int septLineup) {
    if (septLineup != 0) {
        const IClanLineups* clan = IClanLineups::source();
        if (!clan) return false;
        const std::vector<KnightInfo*>& knights = clan->getLineupKnights(septLineup);
        return std::any_of(knights.begin(), knights.end(), [code](const KnightInfo* k) { return hasCode(k, code); });
    }
    for (const SlotInfo* slot : SlotInfoList::getInstance())
        if (hasCode(slot->getKnightInfo(), code)) return true;
    return false;
}

const SlotInfo* lineupSlot(int number, int septLineup) {
    if (number <= 0) return nullptr;
    if (septLineup == 0) return SlotInfoList::getSlotByNumber(static_cast<unsigned>(number));
    const IClanLineups* clan = IClanLineups::source();
    return clan ? clan->findLineupSlot(number, septLineup) : nullptr;
}

bool wornInSlot(const SlotInfo& slot, uint32_t code) {
    for (const EquipmentInfo* piece :
         {slot.getWeaponInfo(), slot.getArmorInfo(), slot.getHorseInfo(), slot.getBookInfo()}) {
        if (piece && piece->cfg && static_cast<uint32_t>(piece->cfg->advance_code) == code) return true;
    }
    return false;
}

}  // namespace

SlotInfo* findLineupSlotByCard(const CardInfo* card, int septLineup) {
    if (septLineup == 0) return SlotInfoList::findSlotByCard(card);
    const IClanLineups* clan = IClanLineups::source();
    return clan ? clan->findLineupSlotByCard(card, septLineup) : nullptr;
}

void buildSlotComboSkills(KnightComboSkillList& list, int slotNumber, int septLineup) {
    const SlotInfo* slot = lineupSlot(slotNumber, septLineup);
    if (!slot) return;
    list.clear();
    const KnightInfo* knight = slot->getKnightInfo();
    if (!knight) return;
    for (int id : {knight->getAssociationInfoId1(), knight->getAssociationInfoId2(), knight->getAssociationInfoId3(),
                   knight->getAssociationInfoId4(), knight->getAssociationInfoId5()})
        addComboSkill(list, slot, id, septLineup);
}

// A knight combo counts every member standing in the line-up; an equipment combo counts only the
// first member the slot wears, looked for from the last member on.
void addComboSkill(KnightComboSkillList& list, const SlotInfo* slot, int associationId, int septLineup) {
    auto record = std::make_unique<KnightComboSkill>();
    if (!record->initWithAssociation(associationId)) return;
    std::vector<uint32_t> missing = record->memberIds;
    const int type = record->association->info_type;
    if (type == 1) {
        for (size_t i = missing.size(); i-- > 0;)
            if (knightInLineup(missing[i], septLineup)) missing.erase(missing.begin() + static_cast<long>(i));
    } else if (type == 2 && slot) {
        for (size_t i = missing.size(); i-- > 0;) {
            if (!wornInSlot(*slot, missing[i])) continue;
            missing.erase(missing.begin() + static_cast<long>(i));
            break;
        }
    }
    record->complete = missing.empty();
    if (!record->complete) record->missingIds = missing;
    list.add(std::move(record));
}

const ILineupSlots& ILineupSlots::lineups() {
    static const LineupSlots lineups;
    return lineups;
}

void LineupSlots::fillSlotCombos(KnightComboSkillList& list, int slotNumber, int lineup) const {
    buildSlotComboSkills(list, slotNumber, lineup);
}

bool LineupSlots::getSlotPieces(const KnightInfo& knight, int slotNumber, const EquipmentInfo* (&pieces)[4]) const {
    const SlotInfo* slot = SlotInfoList::getSlotByNumber(static_cast<unsigned>(slotNumber));
    if (!slot || slot->knight_id != static_cast<int>(knight.id)) slot = SlotInfoList::findSlotByCard(&knight);
    if (!slot) return false;
    pieces[0] = slot->getWeaponInfo();
    pieces[1] = slot->getArmorInfo();
    pieces[2] = slot->getHorseInfo();
    pieces[3] = slot->getBookInfo();
    return true;
}
