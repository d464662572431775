#pragma once

#include <cstdint>

namespace out_base {
class TurnTableAward;
}

// One award of a rotary-table draw: the cell (1 to 8) it lies on, money, gold, and a knight,
// equipment or item with a count.
class TurnTableAwardInfo {
public:
    TurnTableAwardInfo() = default;
    explicit TurnTableAwardInfo(const out_base::TurnTableAward& message);
    virtual ~TurnTableAwardInfo() = default;

    uint32_t getAwardIndex() const { return award_index; }
    uint32_t getMoney() const { return money; }
    uint32_t getGold() const { return gold; }
    uint32_t getKnightId() const { return knight_id; }
    uint32_t getKnightSize() const { return knight_size; }
    uint32_t getEquipmentId() const { return equipment_id; }
    uint32_t getEquipmentSize() const { return equipment_size; }
    uint32_t getItemId() const { return item_id; }
    uint32_t getItemSize() const { return item_size; }

    uint32_t award_index = 0;
    uint32_t money = 0;
    uint32_t gold = 0;
    uint32_t knight_id = 0;  // card ids of the player's records
    uint32_t knight_size = 0;
    uint32_t equipment_id = 0;
    uint32_t equipment_size = 0;
    uint32_t item_id = 0;
    uint32_t item_size = 0;
};
