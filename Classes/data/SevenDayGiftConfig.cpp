#include "SevenDayGiftConfig.h"

#include "TableFile.h"

namespace {
const char* kFile = "zconfig/seven_awad_info.xml";
}

SevenDayGiftConfig* SevenDayGiftConfig::getInstance() {
    static SevenDayGiftConfig* instance = new SevenDayGiftConfig();
    return instance;
}

SevenDayGiftConfig::SevenDayGiftConfig() { load(kFile); }

int SevenDayGiftConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto cfg = std::make_unique<SevenDayGiftCfg>();
        cfg->id = getNodePropForInt(row, "id");
        cfg->speech = getNodePropForChar(row, "speech");
        cfg->type = getNodePropForInt(row, "type");
        cfg->value = getNodePropForInt(row, "value");
        cfg->icon_index = getNodePropForChar(row, "icon_index");
        cfg->icon = "mainresource/icon/" + cfg->icon_index + "/" + getNodePropForChar(row, "icon") + ".png.mine";
        cfg->summary = getNodePropForChar(row, "summary");
        rows_.push_back(std::move(cfg));
    });
}

SevenDayGiftCfg* SevenDayGiftConfig::getSevenDayGiftCfg(int id) const {
    for (const auto& cfg : rows_)
        if (cfg->id == id) return cfg.get();
    return nullptr;
}
