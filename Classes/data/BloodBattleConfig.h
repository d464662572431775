#ifndef CLASSES_DATA_BLOODBATTLECONFIG_H
#define CLASSES_DATA_BLOODBATTLECONFIG_H

#include <string>

#include "RowMap.h"

// One stage of the blood battle.
struct BloodBattleCfg {
    int id = 0;
    int type = 0;
    int monster_1_id = 0;
    int monster_2_id = 0;
    int monster_3_id = 0;
    int award_type = 0;
    int award_type_1 = 0;
    int type_val_1 = 0;
    int award_type_2 = 0;
    int type_val_2 = 0;
    int award_type_3 = 0;
    int type_val_3 = 0;
};

struct BloodBattleStagesFile {
    static const char* const name;
};

struct PrimaryBloodBattleStagesFile {
    static const char* const name;
};

// The stages of one blood-battle mode.
template <typename File>
class BloodBattleStageTable {
public:
    static BloodBattleStageTable* getInstance();
    virtual ~BloodBattleStageTable() = default;

    int load(const std::string& path);
    BloodBattleCfg* getBloodBattleCfg(int id) const { return rows_.find(id); }

private:
    BloodBattleStageTable();

    RowMap<int, BloodBattleCfg> rows_;
};

using BloodBattleConfig = BloodBattleStageTable<BloodBattleStagesFile>;
using PrimaryBloodBattleConfig = BloodBattleStageTable<PrimaryBloodBattleStagesFile>;

#endif
