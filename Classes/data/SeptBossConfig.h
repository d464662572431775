#ifndef CLASSES_DATA_SEPTBOSSCONFIG_H
#define CLASSES_DATA_SEPTBOSSCONFIG_H

#include <string>

#include "RowMap.h"

struct SeptBossCfg {
    int id = 0;
    int monster_id = 0;
    int blood = 0;
    int award_type_0_1 = 0;
    int award_size_0_1 = 0;
    int award_type_0_2 = 0;
    int award_size_0_2 = 0;
    int award_type_1_1 = 0;
    int award_value_1_1 = 0;
    int award_type_1_2 = 0;
    int award_value_1_2 = 0;
    int award_type_2_1 = 0;
    int award_value_2_1 = 0;
    int award_type_2_2 = 0;
    int award_value_2_2 = 0;
    int award_type_3_1 = 0;
    int award_value_3_1 = 0;
    int award_type_3_2 = 0;
    int award_value_3_2 = 0;
    int award_type_4_1 = 0;
    int award_value_4_1 = 0;
    int award_type_4_2 = 0;
    int award_value_4_2 = 0;
    int award_type_5_1 = 0;
    int award_value_5_1 = 0;
    int award_type_5_2 = 0;
    int award_value_5_2 = 0;
    int cd_time = 0;
    int cd_gold = 0;
    int call_need_gold = 0;
    int call_award_type_1 = 0;
    int call_award_value_1 = 0;
    int call_award_type_2 = 0;
    int call_award_value_2 = 0;
    std::string boss_name;
    std::string boss_open_time;
    std::string boss_desc;
    std::string fight_desc;
};

// "zconfig/sept_tech_boss.xml": the clan bosses.
class SeptBossConfig {
public:
    static SeptBossConfig* getInstance();
    virtual ~SeptBossConfig() = default;

    int load(const std::string& path);
    SeptBossCfg* getSeptBossCfg(int id) const { return rows_.find(id); }

private:
    SeptBossConfig();

    RowMap<int, SeptBossCfg> rows_;
};

#endif
