#include "StrategyConfigTable.h"

#include "TableFile.h"

#include <cstdio>

namespace {

std::string iconPath(int group, int icon) {
    const char* folder = group == 1 ? "main" : group == 2 ? "strengthen" : "other";
    char path[128];
    std::snprintf(path, sizeof(path), "mainresource/strategy/%s/%d.png", folder, icon);
    return path;
}

}  // namespace

StrategyConfigTable* StrategyConfigTable::getInstance() {
    static StrategyConfigTable* instance = new StrategyConfigTable();
    return instance;
}

StrategyConfigTable::StrategyConfigTable() { load("zconfig/helper_info.xml"); }

int StrategyConfigTable::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new StrategyCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->group = getNodePropForInt(row, "group");
        cfg->icon = getNodePropForInt(row, "icon");
        cfg->icon_path = iconPath(cfg->group, cfg->icon);
        cfg->head_title = getNodePropForChar(row, "head_title");
        cfg->title = getNodePropForChar(row, "title");
        cfg->faction = getNodePropForInt(row, "faction");
        cfg->comment = getNodePropForChar(row, "comment");
        rows_.set(cfg->id, cfg);
    });
}

std::vector<StrategyCfg*> StrategyConfigTable::getStrategyCfgsByGroup(int group) const {
    return rows_.filter([group](const StrategyCfg& cfg) { return cfg.group == group; });
}
