#include "BloodBattleBuffConfig.h"

#include "TableFile.h"

const char* const BloodBattleBuffsFile::name = "zconfig/dead_battle_buff_info.xml";
const char* const PrimaryBloodBattleBuffsFile::name = "zconfig/primary_dead_battle_buff_info.xml";

namespace {

const IntAttribute<BloodBattleBuffCfg> kInts[] = {
    {"id", &BloodBattleBuffCfg::id},
    {"buff_type", &BloodBattleBuffCfg::buff_type},
    {"star_count", &BloodBattleBuffCfg::star_count},
    {"attack_buff", &BloodBattleBuffCfg::attack_buff},
    {"defend_buff", &BloodBattleBuffCfg::defend_buff},
};

}  // namespace

template <typename File>
BloodBattleBuffTable<File>* BloodBattleBuffTable<File>::getInstance() {
    static BloodBattleBuffTable* instance = new BloodBattleBuffTable();
    return instance;
}

template <typename File>
BloodBattleBuffTable<File>::BloodBattleBuffTable() {
    load(File::name);
}

template <typename File>
int BloodBattleBuffTable<File>::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new BloodBattleBuffCfg();
        readIntAttributes(row, *cfg, kInts);
        rows_.set(cfg->id, cfg);
    });
}

template class BloodBattleBuffTable<BloodBattleBuffsFile>;
template class BloodBattleBuffTable<PrimaryBloodBattleBuffsFile>;
