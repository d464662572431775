#include "DungeonTaskConfigTable.h"

#include "DungeonRowReading.h"
#include "TableFile.h"

namespace qorv {

template <typename Files>
DungeonTaskTable<Files>* DungeonTaskTable<Files>::getInstance() {
    static DungeonTaskTable* instance = new DungeonTaskTable();
    return instance;
}

template <typename Files>
DungeonTaskTable<Files>::DungeonTaskTable() {
    load(Files::tasks);
}

template <typename Files>
int DungeonTaskTable<Files>::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new DungeonTaskCfg();
        cfg->id = dungeonRowId(row);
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
std::vector<DungeonTaskCfg*> DungeonTaskTable<Files>::getDungeonTaskCfgsByChapterId(int chapterId) const {
    return rows_.filter([chapterId](const DungeonTaskCfg& cfg) { return cfg.chapter_id == chapterId; });
}

template class DungeonTaskTable<NormalDungeonFiles>;
template class DungeonTaskTable<EliteDungeonFiles>;

}  // namespace qorv
