#pragma once

#include <string>

// One everyday action of the daily activity: points per completion, completions that count.
struct DailyLiveCfg {
    int type = 0;
    int point = 0;
    int count = 0;
    std::string name;
};
