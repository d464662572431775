#include "AreanAwardConfigTable.h"

#include "TableFile.h"

namespace qorv {

namespace {

const IntAttribute<ArenaAwardCfg> kInts[] = {
    {"id", &ArenaAwardCfg::id},           {"type_1", &ArenaAwardCfg::type_1},   {"value_1", &ArenaAwardCfg::value_1},
    {"type_2", &ArenaAwardCfg::type_2},   {"value_2", &ArenaAwardCfg::value_2}, {"type_3", &ArenaAwardCfg::type_3},
    {"value_3", &ArenaAwardCfg::value_3}, {"min", &ArenaAwardCfg::min},         {"max", &ArenaAwardCfg::max},
};

}  // namespace

AreanAwardConfigTable* AreanAwardConfigTable::getInstance() {
    static AreanAwardConfigTable* instance = new AreanAwardConfigTable();
    return instance;
}

AreanAwardConfigTable::AreanAwardConfigTable() { load("zconfig/arena_award_info.xml"); }

int AreanAwardConfigTable::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new ArenaAwardCfg();
        readIntAttributes(row, *cfg, kInts);
        cfg->name = getNodePropForChar(row, "name");
        cfg->comment = getNodePropForChar(row, "comment");
        cfg->icon_path = getRowResourcePath(row, "icon", "arena_award_rule", "png.mine");
        rows_.set(cfg->id, cfg);
    });
}

std::string AreanAwardConfigTable::getAwardNameByRank(int rank) const {
    const ArenaAwardCfg* cfg = getArenaAwardCfgByRank(rank);
    return cfg ? cfg->name : "";
}

ArenaAwardCfg* AreanAwardConfigTable::getArenaAwardCfgByRank(int rank) const {
    return rows_.findFirst([rank](const ArenaAwardCfg& cfg) { return cfg.min <= rank && rank <= cfg.max; });
}

// A position below 1 on an empty table finds no first row: null rather than a read past the end.
ArenaAwardCfg* AreanAwardConfigTable::getArenaAwardCfgAt(int position) const {
    return rows_.at(position < 1 ? 0 : static_cast<size_t>(position));
}

}  // namespace qorv
