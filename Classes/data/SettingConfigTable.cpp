#include "SettingConfigTable.h"

#include "TableFile.h"
#include "utilities/TextHelpers.h"

#include <algorithm>

#ifndef CLIENT_FILTERED_EDITIONS
#define CLIENT_FILTERED_EDITIONS ""
#endif

namespace {

const int kFilteredRow = 1002;
const int kFilteredPackageSource = 3;

bool isFilteredEdition(const std::string& bundleIdentifier) {
    if (bundleIdentifier.empty()) return false;
    const std::vector<std::string> editions = splitString(CLIENT_FILTERED_EDITIONS, ",");
    return std::find(editions.begin(), editions.end(), bundleIdentifier) != editions.end();
}

}  // namespace

SettingConfigTable* SettingConfigTable::getInstance() {
    static SettingConfigTable* instance = new SettingConfigTable();
    return instance;
}

SettingConfigTable::SettingConfigTable() { load("zconfig/set_info.xml"); }

int SettingConfigTable::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto cfg = std::make_unique<SettingCfg>();
        cfg->id = getNodePropForInt(row, "id");
        cfg->title = getNodePropForChar(row, "title");
        cfg->content = getNodePropForChar(row, "content");
        cfg->button_type = getNodePropForInt(row, "button_type");
        cfg->set_type = getNodePropForInt(row, "set_type");
        rows_.push_back(cfg.get());
        owned_.push_back(std::move(cfg));
    });
}

const std::vector<SettingCfg*>& SettingConfigTable::getSettingCfgs(const std::string& bundleIdentifier,
                                                                   int packageSource) {
    if (isFilteredEdition(bundleIdentifier) || packageSource == kFilteredPackageSource)
        rows_.erase(
            std::remove_if(rows_.begin(), rows_.end(), [](const SettingCfg* cfg) { return cfg->id == kFilteredRow; }),
            rows_.end());
    return rows_;
}
