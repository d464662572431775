#include "OldSlotInfo.h"

#include "SlotInfo.h"

void OldSlotInfo::copyFrom(const SlotInfo& from) {
    slot = from.slot;
    min_attack = from.min_attack;
    max_attack = from.max_attack;
    min_defend = from.min_defend;
    max_defend = from.max_defend;
    knight_id = from.knight_id;
    weapon_id = from.weapon_id;
    armor_id = from.armor_id;
    horse_id = from.horse_id;
    book_id = from.book_id;
}
