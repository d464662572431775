#include "SeptBossConfig.h"

#include "TableFile.h"

namespace {

const char* kFile = "zconfig/sept_tech_boss.xml";

#define BOSS_INT(name) \
    { #name, &SeptBossCfg::name }

const IntAttribute<SeptBossCfg> kInts[] = {
    BOSS_INT(id),
    BOSS_INT(monster_id),
    BOSS_INT(blood),
    BOSS_INT(award_type_0_1),
    BOSS_INT(award_size_0_1),
    BOSS_INT(award_type_0_2),
    BOSS_INT(award_size_0_2),
    BOSS_INT(award_type_1_1),
    BOSS_INT(award_value_1_1),
    BOSS_INT(award_type_1_2),
    BOSS_INT(award_value_1_2),
    BOSS_INT(award_type_2_1),
    BOSS_INT(award_value_2_1),
    BOSS_INT(award_type_2_2),
    BOSS_INT(award_value_2_2),
    BOSS_INT(award_type_3_1),
    BOSS_INT(award_value_3_1),
    BOSS_INT(award_type_3_2),
    BOSS_INT(award_value_3_2),
    BOSS_INT(award_type_4_1),
    BOSS_INT(award_value_4_1),
    BOSS_INT(award_type_4_2),
    BOSS_INT(award_value_4_2),
    BOSS_INT(award_type_5_1),
    BOSS_INT(award_value_5_1),
    BOSS_INT(award_type_5_2),
    BOSS_INT(award_value_5_2),
    BOSS_INT(cd_gold),
    BOSS_INT(cd_time),
    BOSS_INT(call_need_gold),
    BOSS_INT(call_award_type_1),
    BOSS_INT(call_award_value_1),
    BOSS_INT(call_award_type_2),
    BOSS_INT(call_award_value_2),
};

const TextAttribute<SeptBossCfg> kTexts[] = {
    {"boss_name", &SeptBossCfg::boss_name},
    {"boss_open_time", &SeptBossCfg::boss_open_time},
    {"boss_desc", &SeptBossCfg::boss_desc},
    {"fight_desc", &SeptBossCfg::fight_desc},
};

#undef BOSS_INT

}  // namespace

SeptBossConfig* SeptBossConfig::getInstance() {
    static SeptBossConfig* instance = new SeptBossConfig();
    return instance;
}

SeptBossConfig::SeptBossConfig() { load(kFile); }

int SeptBossConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new SeptBossCfg();
        readIntAttributes(row, *cfg, kInts);
        readTextAttributes(row, *cfg, kTexts);
        rows_.set(cfg->id, cfg);
    });
}
