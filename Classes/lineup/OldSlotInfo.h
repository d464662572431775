#pragma once

class SlotInfo;

// A slot as it stood just before a change: its totals and the cards in its five places.
struct OldSlotInfo {
    void copyFrom(const SlotInfo& slot);

    int slot = 0;
    int min_attack = 0, max_attack = 0, min_defend = 0, max_defend = 0;
    int knight_id = -1, weapon_id = -1, armor_id = -1, horse_id = -1, book_id = -1;
};
