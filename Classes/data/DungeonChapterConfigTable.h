#ifndef CLASSES_DATA_DUNGEONCHAPTERCONFIGTABLE_H
#define CLASSES_DATA_DUNGEONCHAPTERCONFIGTABLE_H

#include "DungeonRecords.h"
#include "RowMap.h"

namespace qorv {

// The chapters of one dungeon mode, read on first use.
template <typename Files>
class DungeonChapterTable {
public:
    static DungeonChapterTable* getInstance();
    virtual ~DungeonChapterTable() = default;

    int load(const std::string& path);
    DungeonChapterCfg* getDungeonChapterCfg(int id) const { return rows_.find(static_cast<unsigned>(id)); }
    // The first chapter of the map, in ascending id order.
    DungeonChapterCfg* getDungeonChapterCfgByMapId(int mapId) const;
    // The chapter that follows the given one.
    DungeonChapterCfg* getDungeonChapterCfgByFrontChapterId(int chapterId) const;

private:
    DungeonChapterTable();

    RowMap<unsigned, DungeonChapterCfg> rows_;
};

using DungeonChapterConfigTable = DungeonChapterTable<NormalDungeonFiles>;

}  // namespace qorv

using EliteDungeonChapterConfigTable = qorv::DungeonChapterTable<qorv::EliteDungeonFiles>;

#endif
