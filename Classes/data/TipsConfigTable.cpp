#include "TipsConfigTable.h"

#include "TableFile.h"

TipsConfigTable* TipsConfigTable::getInstance() {
    static TipsConfigTable instance;
    return &instance;
}

TipsConfigTable::TipsConfigTable() { load("zconfig/tips_info.xml"); }

int TipsConfigTable::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        tips_[getNodePropForInt(row, "type")].emplace(getNodePropForInt(row, "id"), getNodePropForChar(row, "tips"));
    });
}

std::string TipsConfigTable::getTips(int type, int id) const {
    const auto byType = tips_.find(type);
    if (byType == tips_.end()) return "";
    const auto byId = byType->second.find(id);
    return byId == byType->second.end() ? "" : byId->second;
}
