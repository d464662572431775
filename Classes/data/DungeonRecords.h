#ifndef CLASSES_DATA_DUNGEONRECORDS_H
#define CLASSES_DATA_DUNGEONRECORDS_H

#include <string>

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

}  // namespace qorv

#endif
