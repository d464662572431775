#include "DungeonMapConfigTable.h"

#include "DungeonRowReading.h"
#include "TableFile.h"

namespace qorv {

template <typename Files>
DungeonMapTable<Files>* DungeonMapTable<Files>::getInstance() {
    static DungeonMapTable* instance = new DungeonMapTable();
    return instance;
}

template <typename Files>
DungeonMapTable<Files>::DungeonMapTable() {
    load(Files::maps);
}

template <typename Files>
int DungeonMapTable<Files>::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new DungeonMapCfg();
        cfg->id = dungeonRowId(row);
        cfg->name = getNodePropForChar(row, "name");
        cfg->icon_path = joinedPath(row, "icon", "mainresource/icon/task/", ".png.mine");
        cfg->open_level = getNodePropForInt(row, "open_level");
        cfg->front_map_id = getNodePropForInt(row, "front_map_id");
        cfg->bg_path = joinedPath(row, "icon", "mainresource/bg/", ".jpg.mine");
        rows_.set(cfg->id, cfg);
    });
}

template class DungeonMapTable<NormalDungeonFiles>;
template class DungeonMapTable<EliteDungeonFiles>;

}  // namespace qorv
