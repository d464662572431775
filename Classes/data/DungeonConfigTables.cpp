#include "DungeonConfigTables.h"

#include "TableFile.h"

namespace qorv {

const char* const NormalDungeonFiles::chapters = "zconfig/dungeon_chapter_info.xml";
const char* const NormalDungeonFiles::maps = "zconfig/dungeon_map_info.xml";
const char* const NormalDungeonFiles::tasks = "zconfig/dungeon_info.xml";
const char* const EliteDungeonFiles::chapters = "zconfig/primary_dungeon_chapter_info.xml";
const char* const EliteDungeonFiles::maps = "zconfig/primary_dungeon_map_info.xml";
const char* const EliteDungeonFiles::tasks = "zconfig/primary_dungeon_info.xml";

namespace {

unsigned rowId(tinyxml2::XMLElement* row)
{
    return static_cast<unsigned>(getNodePropForInt(row, "id"));
}

// "<folder>" + attribute + "<extension>", joined as they stand.
std::string joinedPath(tinyxml2::XMLElement* row, const char* attribute, const char* folder, const char* extension)
{
    return folder + getNodePropForChar(row, attribute) + extension;
}

} // namespace

template <typename Files>
DungeonChapterTable<Files>* DungeonChapterTable<Files>::getInstance()
{
    static DungeonChapterTable* instance = new DungeonChapterTable();
    return instance;
}

template <typename Files>
DungeonChapterTable<Files>::DungeonChapterTable()
{
    load(Files::chapters);
}

template <typename Files>
int DungeonChapterTable<Files>::load(const std::string& path)
{
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new DungeonChapterCfg();
        cfg->id = rowId(row);
        cfg->name = getNodePropForChar(row, "name");
        cfg->desc = getNodePropForChar(row, "desc");
        cfg->task_number = getNodePropForInt(row, "task_number");
        cfg->front_chapter_id = getNodePropForInt(row, "front_chapter_id");
        cfg->map_id = getNodePropForInt(row, "map_id");
        rows_.set(cfg->id, cfg);
    });
}

template <typename Files>
DungeonChapterCfg* DungeonChapterTable<Files>::getDungeonChapterCfgByMapId(int mapId) const
{
    return rows_.findFirst([mapId](const DungeonChapterCfg& cfg) { return cfg.map_id == mapId; });
}

template <typename Files>
DungeonChapterCfg* DungeonChapterTable<Files>::getDungeonChapterCfgByFrontChapterId(int chapterId) const
{
    return rows_.findFirst([chapterId](const DungeonChapterCfg& cfg) { return cfg.front_chapter_id == chapterId; });
}

template <typename Files>
DungeonMapTable<Files>* DungeonMapTable<Files>::getInstance()
{
    static DungeonMapTable* instance = new DungeonMapTable();
    return instance;
}

template <typename Files>
DungeonMapTable<Files>::DungeonMapTable()
{
    load(Files::maps);
}

template <typename Files>
int DungeonMapTable<Files>::load(const std::string& path)
{
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new DungeonMapCfg();
        cfg->id = rowId(row);
        cfg->name = getNodePropForChar(row, "name");
        cfg->icon_path = joinedPath(row, "icon", "mainresource/icon/task/", ".png.mine");
        cfg->open_level = getNodePropForInt(row, "open_level");
        cfg->front_map_id = getNodePropForInt(row, "front_map_id");
        cfg->bg_path = joinedPath(row, "icon", "mainresource/bg/", ".jpg.mine");
        rows_.set(cfg->id, cfg);
    });
}

template <typename Files>
DungeonTaskTable<Files>* DungeonTaskTable<Files>::getInstance()
{
    static DungeonTaskTable* instance = new DungeonTaskTable();
    return instance;
}

template <typename Files>
DungeonTaskTable<Files>::DungeonTaskTable()
{
    load(Files::tasks);
}

template <typename Files>
int DungeonTaskTable<Files>::load(const std::string& path)
{
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new DungeonTaskCfg();
        cfg->id = rowId(row);
        cfg->child_id = getNodePropForInt(row, "child_id");
        cfg->open_level = getNodePropForInt(row, "open_level");
        cfg->type = getNodePropForInt(row, "type");
        cfg->name = getNodePropForChar(row, "name");
        cfg->desc = getNodePropForChar(row, "desc");
        cfg->desc1 = getNodePropForChar(row, "desc1");
        cfg->scene_path = joinedPath(row, "scene", "mainresource/bg/", "jpg.mine");
        cfg->comment = getNodePropForChar(row, "comment");
        cfg->chapter_id = getNodePropForInt(row, "chapter_id");
        cfg->complete_type = getNodePropForInt(row, "complete_type");
        cfg->complete_val = getNodePropForInt(row, "complete_val");
        cfg->award_type_1 = getNodePropForInt(row, "award_type_1");
        cfg->award_val_1 = getNodePropForInt(row, "award_val_1");
        cfg->award_type_2 = getNodePropForInt(row, "award_type_2");
        cfg->award_val_2 = getNodePropForInt(row, "award_val_2");
        cfg->award_type_3 = getNodePropForInt(row, "award_type_3");
        cfg->award_val_3 = getNodePropForInt(row, "award_val_3");
        rows_.set(cfg->id, cfg);
    });
}

template <typename Files>
std::vector<DungeonTaskCfg*> DungeonTaskTable<Files>::getDungeonTaskCfgsByChapterId(int chapterId) const
{
    return rows_.filter([chapterId](const DungeonTaskCfg& cfg) { return cfg.chapter_id == chapterId; });
}

template class DungeonChapterTable<NormalDungeonFiles>;
template class DungeonChapterTable<EliteDungeonFiles>;
template class DungeonMapTable<NormalDungeonFiles>;
template class DungeonMapTable<EliteDungeonFiles>;
template class DungeonTaskTable<NormalDungeonFiles>;
template class DungeonTaskTable<EliteDungeonFiles>;

} // namespace qorv
