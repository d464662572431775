#include "SeptEventConfig.h"

#include "TableFile.h"

namespace {
const char* kEventFile = "zconfig/sept_event_info.xml";
}

SeptEventConfig* SeptEventConfig::getInstance() {
    static SeptEventConfig* instance = new SeptEventConfig();
    return instance;
}

SeptEventConfig::SeptEventConfig() { load(kEventFile); }

int SeptEventConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kEventFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new SeptEventCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->title = getNodePropForChar(row, "title");
        cfg->words = getNodePropForChar(row, "words");
        rows_.set(cfg->id, cfg);
    });
}
