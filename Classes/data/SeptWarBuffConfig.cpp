#include "SeptWarBuffConfig.h"

#include "TableFile.h"

namespace {

const IntAttribute<SeptWarBuffCfg> kInts[] = {
    {"id", &SeptWarBuffCfg::id},
    {"type", &SeptWarBuffCfg::type},
    {"value", &SeptWarBuffCfg::value},
    {"cost_gold", &SeptWarBuffCfg::cost_gold},
};

}  // namespace

SeptWarBuffConfig* SeptWarBuffConfig::getInstance() {
    static SeptWarBuffConfig* instance = new SeptWarBuffConfig();
    return instance;
}

SeptWarBuffConfig::SeptWarBuffConfig() { load("zconfig/sept_war_buff.xml"); }

int SeptWarBuffConfig::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto cfg = std::make_unique<SeptWarBuffCfg>();
        readIntAttributes(row, *cfg, kInts);
        rows_.push_back(std::move(cfg));
    });
}

SeptWarBuffCfg* SeptWarBuffConfig::getSeptWarBuffCfg(int id) const {
    for (const auto& cfg : rows_)
        if (cfg->id == id) return cfg.get();
    return nullptr;
}
