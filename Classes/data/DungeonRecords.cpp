#include "DungeonRecords.h"

namespace qorv {

const char* const NormalDungeonFiles::chapters = "zconfig/dungeon_chapter_info.xml";
const char* const NormalDungeonFiles::maps = "zconfig/dungeon_map_info.xml";
const char* const NormalDungeonFiles::tasks = "zconfig/dungeon_info.xml";
const char* const EliteDungeonFiles::chapters = "zconfig/primary_dungeon_chapter_info.xml";
const char* const EliteDungeonFiles::maps = "zconfig/primary_dungeon_map_info.xml";
const char* const EliteDungeonFiles::tasks = "zconfig/primary_dungeon_info.xml";

}  // namespace qorv
