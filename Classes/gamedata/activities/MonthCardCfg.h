#pragma once

#include <cstdint>
#include <string>

namespace out_base {
class MonthCardConfig;
}

// One month-card offer as the server configures it.
struct MonthCardCfg {
    MonthCardCfg() = default;
    explicit MonthCardCfg(const out_base::MonthCardConfig& message);

    uint32_t id = 0;
    std::string title;
    std::string desc;
    uint64_t start_time = 0;
    uint64_t end_time = 0;
    std::string comment;
    std::string comment_1;
    uint32_t need_recharge = 0;
    uint32_t cost_gold = 0;
    uint32_t award_count = 0;
    uint32_t award_type_1 = 0;
    uint32_t award_value_1 = 0;
    uint32_t award_type_2 = 0;
    uint32_t award_value_2 = 0;
    uint32_t award_type_3 = 0;
    uint32_t award_value_3 = 0;
    uint32_t status = 0;
};
