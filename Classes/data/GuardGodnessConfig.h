#ifndef CLASSES_DATA_GUARDGODNESSCONFIG_H
#define CLASSES_DATA_GUARDGODNESSCONFIG_H

#include <string>

#include "RowMap.h"

struct GuardGodnessCfg {
    int id = 0;
    int days = 0;
    int num = 0;
    int cd = 0;
    int rank = 0;
    int monster_id = 0;
    int money_min = 0;
    int money_max = 0;
    int drop_id = 0;
    int boss_probability = 0;
    int boss_id = 0;
    int min_boss_money = 0;
    int max_boss_money = 0;
    int boss_drop_id = 0;
    int call_need_gold = 0;
    int double_award_gold = 0;
};

// "zconfig/guardian_goddess_info.xml".
class GuardGodnessConfig {
public:
    static GuardGodnessConfig* getInstance();
    virtual ~GuardGodnessConfig() = default;

    int load(const std::string& path);
    GuardGodnessCfg* getGuardGodnessCfg(int id) const { return rows_.find(id); }

private:
    GuardGodnessConfig();

    RowMap<int, GuardGodnessCfg> rows_;
};

#endif
