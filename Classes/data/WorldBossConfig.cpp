#include "WorldBossConfig.h"

#include "TableFile.h"

namespace {

const char* kFile = "zconfig/world_boss_info.xml";

#define BOSS_INT(name) \
    { #name, &WorldBossCfg::name }

const IntAttribute<WorldBossCfg> kInts[] = {
    BOSS_INT(id),
    BOSS_INT(monster_id),
    BOSS_INT(blood),
    BOSS_INT(award_type_0_1),
    BOSS_INT(award_value_0_1),
    BOSS_INT(award_size_0_1),
    BOSS_INT(award_type_0_2),
    BOSS_INT(award_value_0_2),
    BOSS_INT(award_size_0_2),
    BOSS_INT(cd_time),
    BOSS_INT(cd_gold),
    BOSS_INT(cd_buff_gold),
};

#undef BOSS_INT

}  // namespace

WorldBossConfig* WorldBossConfig::getInstance() {
    static WorldBossConfig* instance = new WorldBossConfig();
    return instance;
}

WorldBossConfig::WorldBossConfig() { load(kFile); }

int WorldBossConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new WorldBossCfg();
        readIntAttributes(row, *cfg, kInts);
        rows_.set(cfg->id, cfg);
    });
}
