#include "OpenFunctionConfig.h"

#include "TableFile.h"

namespace {
const char* kFile = "zconfig/open_function_info.xml";
}

OpenFunctionConfig* OpenFunctionConfig::getInstance() {
    static OpenFunctionConfig* instance = new OpenFunctionConfig();
    return instance;
}

OpenFunctionConfig::OpenFunctionConfig() { load(kFile); }

int OpenFunctionConfig::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, kFile}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new OpenFunctionCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->open_level = getNodePropForInt(row, "open_level");
        cfg->name = getNodePropForChar(row, "name");
        cfg->desc = getNodePropForChar(row, "desc");
        cfg->func_id = getNodePropForInt(row, "func_id");
        cfg->icon_1 = getNodePropForInt(row, "icon_1");
        cfg->icon_2 = getNodePropForInt(row, "icon_2");
        cfg->is_show_close = getNodePropForFlag(row, "is_show_close");
        rows_.set(cfg->open_level, cfg);
    });
}
