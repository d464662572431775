#include "KnightComboSkillList.h"

#include <algorithm>

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"

namespace {

bool knightInLineup(uint32_t code) {
    for (const SlotInfo* slot : SlotInfoList::getInstance()) {
        const KnightInfo* knight = slot->getKnightInfo();
        if (knight && static_cast<uint32_t>(knight->getReincarnateCode()) == code) return true;
    }
    return false;
}

bool wornInSlot(const SlotInfo& slot, uint32_t code) {
    for (const EquipmentInfo* piece :
         {slot.getWeaponInfo(), slot.getArmorInfo(), slot.getHorseInfo(), slot.getBookInfo()}) {
        if (piece && piece->cfg && static_cast<uint32_t>(piece->cfg->advance_code) == code) return true;
    }
    return false;
}

}  // namespace

void buildSlotComboSkills(KnightComboSkillList& list, int slotNumber) {
    const SlotInfo* slot = slotNumber > 0 ? SlotInfoList::getSlotByNumber(static_cast<unsigned>(slotNumber)) : nullptr;
    if (!slot) return;
    list.clear();
    const KnightInfo* knight = slot->getKnightInfo();
    if (!knight) return;
    for (int id : {knight->getAssociationInfoId1(), knight->getAssociationInfoId2(), knight->getAssociationInfoId3(),
                   knight->getAssociationInfoId4(), knight->getAssociationInfoId5()})
        addComboSkill(list, slot, id);
}

// A knight combo counts every member standing in the line-up; an equipment combo counts only the
// first member the slot wears, looked for from the last member on.
void addComboSkill(KnightComboSkillList& list, const SlotInfo* slot, int associationId) {
    auto record = std::make_unique<KnightComboSkill>();
    if (!record->initWithAssociation(associationId)) return;
    std::vector<uint32_t> missing = record->memberIds;
    const int type = record->association->info_type;
    if (type == 1) {
        for (size_t i = missing.size(); i-- > 0;)
            if (knightInLineup(missing[i])) missing.erase(missing.begin() + static_cast<long>(i));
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

KnightComboSkill* findComboSkill(const KnightComboSkillList& list, int associationId) {
    for (const auto& record : list.records())
        if (record->association && record->association->id == associationId) return record.get();
    return nullptr;
}

bool isComboSkillComplete(const KnightComboSkillList& list, int associationId) {
    const KnightComboSkill* record = findComboSkill(list, associationId);
    return record && record->complete;
}
