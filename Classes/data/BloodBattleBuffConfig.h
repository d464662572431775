#ifndef CLASSES_DATA_BLOODBATTLEBUFFCONFIG_H
#define CLASSES_DATA_BLOODBATTLEBUFFCONFIG_H

#include <string>

#include "RowMap.h"

// One buff offered between blood-battle stages.
struct BloodBattleBuffCfg {
    int id = 0;
    int buff_type = 0;
    int star_count = 0;
    int attack_buff = 0;
    int defend_buff = 0;
};

struct BloodBattleBuffsFile {
    static const char* const name;
};

struct PrimaryBloodBattleBuffsFile {
    static const char* const name;
};

// The buffs of one blood-battle mode.
template <typename File>
class BloodBattleBuffTable {
public:
    static BloodBattleBuffTable* getInstance();
    virtual ~BloodBattleBuffTable() = default;

    int load(const std::string& path);
    BloodBattleBuffCfg* getBloodBattleBuffCfg(int id) const { return rows_.find(id); }

private:
    BloodBattleBuffTable();

    RowMap<int, BloodBattleBuffCfg> rows_;
};

using BloodBattleBuffConfig = BloodBattleBuffTable<BloodBattleBuffsFile>;
using PrimaryBloodBattleBuffConfig = BloodBattleBuffTable<PrimaryBloodBattleBuffsFile>;

#endif
