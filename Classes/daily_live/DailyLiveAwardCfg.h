#pragma once

#include <string>

// One award box of the daily activity and the points that open it.
struct DailyLiveAwardCfg {
    unsigned id = 0;
    unsigned need_point = 0;
    std::string words;
};
