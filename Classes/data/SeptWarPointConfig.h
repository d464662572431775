#ifndef CLASSES_DATA_SEPTWARPOINTCONFIG_H
#define CLASSES_DATA_SEPTWARPOINTCONFIG_H

#include <string>

#include "RowMap.h"

// One clan-war base.
struct SeptWarPointCfg {
    int id = 0;
    std::string base_name;
    int star = 0;
    int base_number = 0;
    int accumulative_integral = 0;
    int defeat_integral = 0;
    int cd_gold = 0;
    int cd_time = 0;
};

// "zconfig/sept_war_base.xml".
class SeptWarPointConfig {
public:
    static SeptWarPointConfig* getInstance();
    virtual ~SeptWarPointConfig() = default;

    int load(const std::string& path);
    SeptWarPointCfg* getSeptWarPointCfg(int id) const { return rows_.find(id); }

private:
    SeptWarPointConfig();

    RowMap<int, SeptWarPointCfg> rows_;
};

#endif
