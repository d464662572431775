#include "SeptTechnologyConfig.h"

#include "TableFile.h"

namespace {

const char* kFile = "zconfig/sept_tech.xml";

const IntAttribute<SeptTechnologyCfg> kInts[] = {
    {"id", &SeptTechnologyCfg::id},
    {"tech_id", &SeptTechnologyCfg::tech_id},
    {"tech_level", &SeptTechnologyCfg::tech_level},
    {"tech_upgrade_honor", &SeptTechnologyCfg::tech_upgrade_honor},
    {"type", &SeptTechnologyCfg::type},
    {"value", &SeptTechnologyCfg::value},
};

const TextAttribute<SeptTechnologyCfg> kTexts[] = {
    {"tech_name", &SeptTechnologyCfg::tech_name},
    {"desc", &SeptTechnologyCfg::desc},
};

}  // namespace

SeptTechnologyConfig* SeptTechnologyConfig::getInstance() {
    static SeptTechnologyConfig* instance = new SeptTechnologyConfig();
    return instance;
}

SeptTechnologyConfig::SeptTechnologyConfig() { load(kFile); }

int SeptTechnologyConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new SeptTechnologyCfg();
        readIntAttributes(row, *cfg, kInts);
        readTextAttributes(row, *cfg, kTexts);
        rows_.set(cfg->id, cfg);
    });
}

SeptTechnologyCfg* SeptTechnologyConfig::getSeptTechnologyCfgByLevel(int techId, int level) const {
    return rows_.findFirst(
        [techId, level](const SeptTechnologyCfg& cfg) { return cfg.tech_id == techId && cfg.tech_level == level; });
}
