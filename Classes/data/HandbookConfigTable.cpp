#include "HandbookConfigTable.h"

#include "TableFile.h"

namespace {

const char* kFile = "zconfig/handbook_info.xml";

const IntAttribute<HandbookCfg> kInts[] = {
    {"id", &HandbookCfg::id},           {"type", &HandbookCfg::type},       {"value_1", &HandbookCfg::value_1},
    {"value_2", &HandbookCfg::value_2}, {"value_3", &HandbookCfg::value_3}, {"value_4", &HandbookCfg::value_4},
    {"value_5", &HandbookCfg::value_5}, {"subtype", &HandbookCfg::subtype},
};

bool acceptsSubtype(int category, int subtype) {
    switch (category) {
        case 0:
            return subtype == 1 || subtype == 2 || subtype == 3 || subtype == 10;
        case 1:
            return subtype == 4;
        case 2:
            return subtype == 5;
        case 3:
            return subtype == 6;
        case 4:
            return subtype == 7;
        default:
            return subtype == 8 || subtype == 9;
    }
}

bool holdsValue(const HandbookCfg& cfg, int value) {
    return cfg.value_1 == value || cfg.value_2 == value || cfg.value_3 == value || cfg.value_4 == value ||
           cfg.value_5 == value;
}

}  // namespace

HandbookConfigTable* HandbookConfigTable::getInstance() {
    static HandbookConfigTable* instance = new HandbookConfigTable();
    return instance;
}

HandbookConfigTable::HandbookConfigTable() { load(kFile); }

int HandbookConfigTable::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new HandbookCfg();
        readIntAttributes(row, *cfg, kInts);
        cfg->name = getNodePropForChar(row, "name");
        rows_.set(cfg->id, cfg);
    });
}

std::vector<HandbookCfg*> HandbookConfigTable::getCfgsBySubtypes(int first, int last) const {
    return rows_.filter([first, last](const HandbookCfg& cfg) { return cfg.subtype >= first && cfg.subtype <= last; });
}

std::vector<HandbookCfg*> HandbookConfigTable::getHandbookCfgsBySubtype(int subtype) const {
    return getCfgsBySubtypes(subtype, subtype);
}

std::vector<HandbookCfg*> HandbookConfigTable::getFirstTabCfgs() const { return getCfgsBySubtypes(1, 3); }

std::vector<HandbookCfg*> HandbookConfigTable::getSecondTabCfgs() const { return getCfgsBySubtypes(4, 7); }

std::vector<HandbookCfg*> HandbookConfigTable::getThirdTabCfgs() const { return getCfgsBySubtypes(8, 9); }

HandbookCfg* HandbookConfigTable::findHandbookCfgByValue(int value, int category) const {
    return rows_.findFirst([value, category](const HandbookCfg& cfg) {
        return holdsValue(cfg, value) && acceptsSubtype(category, cfg.subtype);
    });
}
