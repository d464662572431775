#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "IMoneyTreeCount.h"
#include "RoleMoneyTreeInfo.h"

// The money trees of the player and the friends, in the order first reported; the activity
// badges read the waterings the player may still give today.
class RoleMoneyTreeDataManager : public IMoneyTreeCount {
public:
    static const int kWatersPerDay = 10;

    static RoleMoneyTreeDataManager* getInstance();

    // Refills a known tree in place, or appends a new one.
    void updateMoneyTreeInfo(const out_base::MoneyTreeData& message);
    RoleMoneyTreeInfo* findMoneyTreeInfoByRoleId(uint32_t roleId);
    void setWaterCount(uint32_t roleId, int count);
    void resetMoneyTree(uint32_t roleId);
    // Asks for the trees of the player and of every friend.
    int requestMoneyTreeInfos() const;
    // 0 below role level 7; never below 0.
    int getRemainWaterTimes() const;
    size_t getTreeCount() const { return m_trees.size(); }
    void clear() { m_trees.clear(); }

    int getWaterCountLeft() const override { return getRemainWaterTimes(); }

private:
    RoleMoneyTreeDataManager() = default;

    std::vector<RoleMoneyTreeInfo> m_trees;
};
