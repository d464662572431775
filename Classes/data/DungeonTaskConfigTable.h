#ifndef CLASSES_DATA_DUNGEONTASKCONFIGTABLE_H
#define CLASSES_DATA_DUNGEONTASKCONFIGTABLE_H

#include <vector>

#include "DungeonRecords.h"
#include "RowMap.h"

namespace qorv {

// The tasks of one dungeon mode, read on first use.
template <typename Files>
class DungeonTaskTable {
public:
    static DungeonTaskTable* getInstance();
    virtual ~DungeonTaskTable() = default;

    int load(const std::string& path);
    DungeonTaskCfg* getDungeonTaskCfg(int id) const { return rows_.find(static_cast<unsigned>(id)); }
    // The chapter's tasks in ascending id order.
    std::vector<DungeonTaskCfg*> getDungeonTaskCfgsByChapterId(int chapterId) const;

private:
    DungeonTaskTable();

    RowMap<unsigned, DungeonTaskCfg> rows_;
};

using DungeonTaskConfigTable = DungeonTaskTable<NormalDungeonFiles>;

}  // namespace qorv

using EliteDungeonTaskConfigTable = qorv::DungeonTaskTable<qorv::EliteDungeonFiles>;

#endif
