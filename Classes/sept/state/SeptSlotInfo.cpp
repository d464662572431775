#include "SeptSlotInfo.h"

#include "KnightInfo.h"
#include "SeptLineupCalculator.h"
#include "SeptSlotManager.h"
#include "out_base.pb.h"

namespace {
const int kReservedSlots = 8;
}

KnightInfo* SeptSlotInfo::getKnightInfo() const { return SeptSlotManager::getInstance()->findKnight(knight_id, type); }

EquipmentInfo* SeptSlotInfo::equipmentCopy(int id) const {
    return SeptSlotManager::getInstance()->findEquipment(id, type);
}

EquipmentInfo* SeptSlotInfo::getWeaponInfo() const { return equipmentCopy(weapon_id); }
EquipmentInfo* SeptSlotInfo::getArmorInfo() const { return equipmentCopy(armor_id); }
EquipmentInfo* SeptSlotInfo::getHorseInfo() const { return equipmentCopy(horse_id); }
EquipmentInfo* SeptSlotInfo::getBookInfo() const { return equipmentCopy(book_id); }

void SeptSlotInfo::applyFactionBonus() {
    const KnightInfo* knight = getKnightInfo();
    const int faction = knight ? knight->getFaction() : 0;
    if (faction < 1 || faction > SeptLineupCalculator::kFactions) return;
    faction_rate_attack = SeptLineupCalculator::getInstance()->getAttackRate(faction);
    faction_rate_defend = SeptLineupCalculator::getInstance()->getDefenceRate(faction);
}

void SeptSlotInfo::initWithMessage(const out_base::SeptSlot& message) {
    SlotInfo::initWithMessage(message.slot());
    role_id = message.role_id();
    role_name = message.role_name();
    position = slot <= kReservedSlots ? slot : 0;
}

void SeptSlotInfo::empty() {
    const uint32_t keptType = type;
    const int keptNumber = slot, keptPosition = position;
    type = 0;
    role_id = 0;
    role_name.clear();
    reset();
    type = keptType;
    slot = keptNumber;
    position = keptPosition;
}
