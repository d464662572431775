#ifndef CLASSES_DATA_DUNGEONMAPCONFIGTABLE_H
#define CLASSES_DATA_DUNGEONMAPCONFIGTABLE_H

#include "DungeonRecords.h"
#include "RowMap.h"

namespace qorv {

// The maps of one dungeon mode, read on first use.
template <typename Files>
class DungeonMapTable {
public:
    static DungeonMapTable* getInstance();
    virtual ~DungeonMapTable() = default;

    int load(const std::string& path);
    DungeonMapCfg* getDungeonMapCfg(int id) const { return rows_.find(static_cast<unsigned>(id)); }
    const RowMap<unsigned, DungeonMapCfg>::Index& getDungeonMapCfgs() const { return rows_.rows(); }

private:
    DungeonMapTable();

    RowMap<unsigned, DungeonMapCfg> rows_;
};

using DungeonMapConfigTable = DungeonMapTable<NormalDungeonFiles>;

}  // namespace qorv

using EliteDungeonMapConfigTable = qorv::DungeonMapTable<qorv::EliteDungeonFiles>;

#endif
