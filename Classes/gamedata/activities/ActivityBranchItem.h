#pragma once

#include <cstdint>

// One award or condition of an activity: its kind, a config id, star count or amount by kind, and
// how many.
struct ActivityBranchItem {
    uint32_t type = 0;
    uint32_t value = 0;
    uint32_t size = 0;
};

using DynamicActivityAwardInfo = ActivityBranchItem;
using RankingActivityAwardInfo = ActivityBranchItem;
