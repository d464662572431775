#include "TalentSkillConfig.h"

#include "TableFile.h"

namespace {
const char* kFile = "zconfig/talent_skill_info.xml";
}

TalentSkillConfig* TalentSkillConfig::getInstance() {
    static TalentSkillConfig* instance = new TalentSkillConfig();
    return instance;
}

TalentSkillConfig::TalentSkillConfig() { load(kFile); }

int TalentSkillConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new TalentSkillCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->type = getNodePropForInt(row, "type");
        cfg->value = getNodePropForInt(row, "value");
        cfg->skill_level = getNodePropForInt(row, "skill_level");
        cfg->name = getNodePropForChar(row, "name");
        cfg->desc = getNodePropForChar(row, "desc");
        rows_.set(cfg->id, cfg);
    });
}

std::vector<TalentSkillCfg*> TalentSkillConfig::getTalentSkillCfgsByTypeAndValue(int type, int value) const {
    return rows_.filter([type, value](const TalentSkillCfg& cfg) { return cfg.type == type && cfg.value == value; });
}
