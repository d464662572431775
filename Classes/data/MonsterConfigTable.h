#ifndef CLASSES_DATA_MONSTERCONFIGTABLE_H
#define CLASSES_DATA_MONSTERCONFIGTABLE_H

#include <string>
#include <vector>

#include "RowMap.h"

namespace qorv {

struct MonsterCfg {
    unsigned id = 0;
    std::string name;
    int attack = 0;
    int defend = 0;
    int monster_level = 0;
    // Knight ids in attribute-number order, zeros left out.
    std::vector<unsigned> knight_info_ids;
};

// "zconfig/monster_info.xml".
class MonsterConfigTable {
public:
    static MonsterConfigTable* getInstance();
    virtual ~MonsterConfigTable() = default;

    int load(const std::string& path);
    MonsterCfg* getMonsterCfg(int id) const { return rows_.find(static_cast<unsigned>(id)); }

private:
    MonsterConfigTable();

    RowMap<unsigned, MonsterCfg> rows_;
};

}  // namespace qorv

#endif
