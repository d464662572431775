#include "DungeonChapterConfigTable.h"

#include "DungeonRowReading.h"
#include "TableFile.h"

namespace qorv {

template <typename Files>
DungeonChapterTable<Files>* DungeonChapterTable<Files>::getInstance() {
    static DungeonChapterTable* instance = new DungeonChapterTable();
    return instance;
}

template <typename Files>
DungeonChapterTable<Files>::DungeonChapterTable() {
    load(Files::chapters);
}

template <typename Files>
int DungeonChapterTable<Files>::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new DungeonChapterCfg();
        cfg->id = dungeonRowId(row);
        cfg->name = getNodePropForChar(row, "name");
        cfg->desc = getNodePropForChar(row, "desc");
        cfg->task_number = getNodePropForInt(row, "task_number");
        cfg->front_chapter_id = getNodePropForInt(row, "front_chapter_id");
        cfg->map_id = getNodePropForInt(row, "map_id");
        rows_.set(cfg->id, cfg);
    });
}

template <typename Files>
DungeonChapterCfg* DungeonChapterTable<Files>::getDungeonChapterCfgByMapId(int mapId) const {
    return rows_.findFirst([mapId](const DungeonChapterCfg& cfg) { return cfg.map_id == mapId; });
}

template <typename Files>
DungeonChapterCfg* DungeonChapterTable<Files>::getDungeonChapterCfgByFrontChapterId(int chapterId) const {
    return rows_.findFirst([chapterId](const DungeonChapterCfg& cfg) { return cfg.front_chapter_id == chapterId; });
}

template class DungeonChapterTable<NormalDungeonFiles>;
template class DungeonChapterTable<EliteDungeonFiles>;

}  // namespace qorv
