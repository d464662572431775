#include "DisableFuncConfig.h"

#include "TableFile.h"

DisableFuncConfig* DisableFuncConfig::getInstance() {
    static DisableFuncConfig* instance = new DisableFuncConfig();
    return instance;
}

DisableFuncConfig::DisableFuncConfig() { load("zconfig/disable_function_info.xml"); }

int DisableFuncConfig::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto cfg = std::make_unique<DisableFuncCfg>();
        cfg->platform_id = getNodePropForInt(row, "platform_id");
        cfg->system_id = getNodePropForInt(row, "system_id");
        cfg->version = getNodePropForChar(row, "version");
        rows_.push_back(std::move(cfg));
    });
}

bool DisableFuncConfig::isFunctionDisabled(int systemId, int platformId, const std::string& bundleVersion) const {
    for (const auto& cfg : rows_)
        if (cfg->platform_id == platformId && cfg->system_id == systemId && cfg->version == bundleVersion) return true;
    return false;
}
