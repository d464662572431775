#include "BloodBattleConfig.h"

#include "TableFile.h"

const char* const BloodBattleStagesFile::name = "zconfig/dead_battle_info.xml";
const char* const PrimaryBloodBattleStagesFile::name = "zconfig/primary_dead_battle_info.xml";

namespace {

#define STAGE_INT(name) \
    { #name, &BloodBattleCfg::name }

const IntAttribute<BloodBattleCfg> kInts[] = {
    STAGE_INT(id),           STAGE_INT(type),       STAGE_INT(monster_1_id), STAGE_INT(monster_2_id),
    STAGE_INT(monster_3_id), STAGE_INT(award_type), STAGE_INT(award_type_1), STAGE_INT(type_val_1),
    STAGE_INT(award_type_2), STAGE_INT(type_val_2), STAGE_INT(award_type_3), STAGE_INT(type_val_3),
};

#undef STAGE_INT

}  // namespace

template <typename File>
BloodBattleStageTable<File>* BloodBattleStageTable<File>::getInstance() {
    static BloodBattleStageTable* instance = new BloodBattleStageTable();
    return instance;
}

template <typename File>
BloodBattleStageTable<File>::BloodBattleStageTable() {
    load(File::name);
}

template <typename File>
int BloodBattleStageTable<File>::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new BloodBattleCfg();
        readIntAttributes(row, *cfg, kInts);
        rows_.set(cfg->id, cfg);
    });
}

template class BloodBattleStageTable<BloodBattleStagesFile>;
template class BloodBattleStageTable<PrimaryBloodBattleStagesFile>;
