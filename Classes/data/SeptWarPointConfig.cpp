#include "SeptWarPointConfig.h"

#include "TableFile.h"

namespace {

const IntAttribute<SeptWarPointCfg> kInts[] = {
    {"id", &SeptWarPointCfg::id},
    {"star", &SeptWarPointCfg::star},
    {"base_number", &SeptWarPointCfg::base_number},
    {"accumulative_integral", &SeptWarPointCfg::accumulative_integral},
    {"defeat_integral", &SeptWarPointCfg::defeat_integral},
    {"cd_gold", &SeptWarPointCfg::cd_gold},
    {"cd_time", &SeptWarPointCfg::cd_time},
};

}  // namespace

SeptWarPointConfig* SeptWarPointConfig::getInstance() {
    static SeptWarPointConfig* instance = new SeptWarPointConfig();
    return instance;
}

SeptWarPointConfig::SeptWarPointConfig() { load("zconfig/sept_war_base.xml"); }

int SeptWarPointConfig::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new SeptWarPointCfg();
        readIntAttributes(row, *cfg, kInts);
        cfg->base_name = getNodePropForChar(row, "base_name");
        rows_.set(cfg->id, cfg);
    });
}
