#ifndef CLASSES_DATA_WORLDBOSSCONFIG_H
#define CLASSES_DATA_WORLDBOSSCONFIG_H

#include <string>

#include "RowMap.h"

struct WorldBossCfg {
    int id = 0;
    int monster_id = 0;
    int blood = 0;
    int award_type_0_1 = 0;
    int award_value_0_1 = 0;
    int award_size_0_1 = 0;
    int award_type_0_2 = 0;
    int award_value_0_2 = 0;
    int award_size_0_2 = 0;
    int cd_time = 0;
    int cd_gold = 0;
    int cd_buff_gold = 0;
};

// "zconfig/world_boss_info.xml".
class WorldBossConfig {
public:
    static WorldBossConfig* getInstance();
    virtual ~WorldBossConfig() = default;

    int load(const std::string& path);
    WorldBossCfg* getWorldBossCfg(int id) const { return rows_.find(id); }

private:
    WorldBossConfig();

    RowMap<int, WorldBossCfg> rows_;
};

#endif
