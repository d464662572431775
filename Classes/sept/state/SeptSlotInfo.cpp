#include "SeptSlotInfo.h"

#include "IClanCards.h"
#include "out_base.pb.h"

namespace {
const int kReservedSlots = 8;
const IClanCards* g_clanCards = nullptr;
const IFactionBonus* g_clanFactions = nullptr;
}  // namespace

void SeptSlotInfo::setClanCards(const IClanCards* cards) { g_clanCards = cards; }

void SeptSlotInfo::setClanFactionBonus(const IFactionBonus* bonus) { g_clanFactions = bonus; }

KnightInfo* SeptSlotInfo::getKnightInfo() const {
    return g_clanCards ? g_clanCards->findKnight(knight_id, type) : nullptr;
}

EquipmentInfo* SeptSlotInfo::equipmentCopy(int id) const {
    return g_clanCards ? g_clanCards->findEquipment(id, type) : nullptr;
}

EquipmentInfo* SeptSlotInfo::getWeaponInfo() const { return equipmentCopy(weapon_id); }
EquipmentInfo* SeptSlotInfo::getArmorInfo() const { return equipmentCopy(armor_id); }
EquipmentInfo* SeptSlotInfo::getHorseInfo() const { return equipmentCopy(horse_id); }
EquipmentInfo* SeptSlotInfo::getBookInfo() const { return equipmentCopy(book_id); }

void SeptSlotInfo::applyFactionBonus() { applyFactionRates(g_clanFactions); }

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
