#pragma once

#include <cstdint>

// One watering of a money tree: who gave it, when, and how many waterings it counted.
class RoleMoneyTreeWaterInfo {
public:
    RoleMoneyTreeWaterInfo(uint32_t roleId, uint64_t wateringTime, uint32_t wateringCount)
        : role_id(roleId), watering_time(wateringTime), watering_count(wateringCount) {}
    virtual ~RoleMoneyTreeWaterInfo() = default;

    uint32_t getRoleId() const { return role_id; }
    uint64_t getWateringTime() const { return watering_time; }
    uint32_t getWateringCount() const { return watering_count; }

private:
    uint32_t role_id;
    uint64_t watering_time;
    uint32_t watering_count;
};
