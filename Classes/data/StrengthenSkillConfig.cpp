#include "StrengthenSkillConfig.h"

#include "TableFile.h"

namespace {
const char* kFile = "zconfig/stren_skill_info.xml";
}

StrengthenSkillConfig* StrengthenSkillConfig::getInstance() {
    static StrengthenSkillConfig* instance = new StrengthenSkillConfig();
    return instance;
}

StrengthenSkillConfig::StrengthenSkillConfig() { load(kFile); }

int StrengthenSkillConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new StrenSkillCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->name = getNodePropForChar(row, "name");
        cfg->desc = getNodePropForChar(row, "desc");
        cfg->type_1 = getNodePropForInt(row, "type_1");
        cfg->value_1 = getNodePropForInt(row, "value_1");
        rows_.set(cfg->id, cfg);
    });
}
