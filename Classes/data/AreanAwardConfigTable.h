#ifndef CLASSES_DATA_AREANAWARDCONFIGTABLE_H
#define CLASSES_DATA_AREANAWARDCONFIGTABLE_H

#include <string>

#include "RowMap.h"

namespace qorv {

// The arena award of one band of ranks.
struct ArenaAwardCfg {
    int id = 0;
    std::string name;
    std::string comment;
    std::string icon_path;
    int type_1 = 0;
    int value_1 = 0;
    int type_2 = 0;
    int value_2 = 0;
    int type_3 = 0;
    int value_3 = 0;
    int min = 0;
    int max = 0;
};

// "zconfig/arena_award_info.xml".
class AreanAwardConfigTable {
public:
    static AreanAwardConfigTable* getInstance();
    virtual ~AreanAwardConfigTable() = default;

    int load(const std::string& path);
    // The name of the first band in ascending id order that holds the rank; "" when none.
    std::string getAwardNameByRank(int rank) const;
    ArenaAwardCfg* getArenaAwardCfgByRank(int rank) const;
    int getArenaAwardCfgCount() const { return static_cast<int>(rows_.size()); }
    // The row at a position in id order; a position below 1 gives the first row.
    ArenaAwardCfg* getArenaAwardCfgAt(int position) const;

private:
    AreanAwardConfigTable();

    RowMap<int, ArenaAwardCfg> rows_;
};

}  // namespace qorv

#endif
