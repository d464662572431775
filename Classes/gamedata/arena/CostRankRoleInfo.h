#pragma once

#include <cstdint>
#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class CostSortInfo;
}

// A player of the spending rank.
class CostRankRoleInfo {
public:
    explicit CostRankRoleInfo(const out_base::CostSortInfo& message);
    virtual ~CostRankRoleInfo() = default;

    std::string getName() const { return name; }
    uint32_t getLevel() const { return level; }
    uint32_t getCostGold() const { return cost_gold; }
    uint32_t getRank() const { return rank; }

    uint32_t id = 0;
    std::string name;
    uint32_t level = 0, cost_gold = 0, rank = 0;
    PreviewKnightInfo pk;
};
