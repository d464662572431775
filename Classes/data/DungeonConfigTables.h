#ifndef CLASSES_DATA_DUNGEONCONFIGTABLES_H
#define CLASSES_DATA_DUNGEONCONFIGTABLES_H

#include <string>
#include <vector>

#include "RowMap.h"

namespace qorv {

struct DungeonChapterCfg {
    unsigned id = 0;
    std::string name;
    std::string desc;
    int task_number = 0;
    int front_chapter_id = 0;
    int map_id = 0;
};

struct DungeonMapCfg {
    unsigned id = 0;
    std::string name;
    std::string icon_path;
    int open_level = 0;
    int front_map_id = 0;
    std::string bg_path;
};

struct DungeonTaskCfg {
    unsigned id = 0;
    int child_id = 0;
    int open_level = 0;
    int type = 0;
    std::string name;
    std::string desc;
    std::string desc1;
    std::string scene_path;
    std::string comment;
    int chapter_id = 0;
    int complete_type = 0;
    int complete_val = 0;
    int award_type_1 = 0;
    int award_val_1 = 0;
    int award_type_2 = 0;
    int award_val_2 = 0;
    int award_type_3 = 0;
    int award_val_3 = 0;
};

// The files of one dungeon mode.
struct NormalDungeonFiles {
    static const char* const chapters;
    static const char* const maps;
    static const char* const tasks;
};

struct EliteDungeonFiles {
    static const char* const chapters;
    static const char* const maps;
    static const char* const tasks;
};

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

using DungeonChapterConfigTable = DungeonChapterTable<NormalDungeonFiles>;
using DungeonMapConfigTable = DungeonMapTable<NormalDungeonFiles>;
using DungeonTaskConfigTable = DungeonTaskTable<NormalDungeonFiles>;

} // namespace qorv

using EliteDungeonChapterConfigTable = qorv::DungeonChapterTable<qorv::EliteDungeonFiles>;
using EliteDungeonMapConfigTable = qorv::DungeonMapTable<qorv::EliteDungeonFiles>;
using EliteDungeonTaskConfigTable = qorv::DungeonTaskTable<qorv::EliteDungeonFiles>;

#endif
