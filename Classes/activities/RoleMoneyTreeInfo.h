#pragma once

#include <cstdint>
#include <vector>

#include "RoleMoneyTreeWaterInfo.h"

namespace out_base {
class MoneyTreeData;
}

// One player's money tree: its waterings and how many it holds. Watering days start at 09:00
// local time.
class RoleMoneyTreeInfo {
public:
    static const int kMaxWaters = 10;

    RoleMoneyTreeInfo() = default;
    virtual ~RoleMoneyTreeInfo() = default;

    void initWithMessage(const out_base::MoneyTreeData& message);

    uint32_t getRoleId() const { return role_id; }
    int getCurDayWaterCount() const { return count; }
    void setCurDayWaterCount(int waters) { count = waters; }
    const std::vector<RoleMoneyTreeWaterInfo>& getWaters() const { return waters; }
    // The last watering by that player, or null.
    const RoleMoneyTreeWaterInfo* findWaterByRoleId(uint32_t roleId) const;
    // The tree has room, and that player has not watered it in the current watering day.
    bool canWater(uint32_t roleId) const;
    // Seconds until the gold can be collected: twelve hours after the last watering.
    uint64_t getAwardCountdown() const;
    // Empties the waterings, once the owner has collected the gold.
    void reset();

private:
    uint32_t role_id = 0;
    std::vector<RoleMoneyTreeWaterInfo> waters;
    uint64_t last_watering_time = 0;
    int count = 0;
};
