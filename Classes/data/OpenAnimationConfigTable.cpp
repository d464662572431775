#include "OpenAnimationConfigTable.h"

#include "TableFile.h"

namespace {
const char* kFile = "zconfig/begin.xml";
}

OpenAnimationConfigTable* OpenAnimationConfigTable::getInstance() {
    static OpenAnimationConfigTable* instance = new OpenAnimationConfigTable();
    return instance;
}

OpenAnimationConfigTable::OpenAnimationConfigTable() { load(kFile); }

int OpenAnimationConfigTable::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new OpenAnimationCfg();
        cfg->step = getNodePropForInt(row, "step");
        cfg->talk = getNodePropForChar(row, "talk");
        cfg->talk_type = getNodePropForInt(row, "talk_type");
        cfg->role = getNodePropForInt(row, "role");
        cfg->group = getNodePropForInt(row, "group");
        rows_.set(cfg->step, cfg);
    });
}

std::vector<OpenAnimationCfg*> OpenAnimationConfigTable::getOpenAnimationCfgsByGroup(int group) const {
    return rows_.filter([group](const OpenAnimationCfg& cfg) { return cfg.group == group; });
}
