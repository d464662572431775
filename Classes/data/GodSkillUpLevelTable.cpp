#include "GodSkillUpLevelTable.h"

#include "CoreTableRecords.h"
#include "TableFile.h"

GodSkillUpLevelTable* GodSkillUpLevelTable::getInstance() {
    static GodSkillUpLevelTable* instance = new GodSkillUpLevelTable();
    return instance;
}

GodSkillUpLevelTable::GodSkillUpLevelTable() { load("zconfig/god_skill_uplevel.xml"); }

int GodSkillUpLevelTable::load(const std::string& path) {
    // The rows go to a new table that replaces the old one once the file was read.
    std::map<int, std::map<int, int>> needs;
    const int read = readTableFile(path, kTableSilent, [&needs](tinyxml2::XMLElement* row) {
        needs[getNodePropForInt(row, "type")][getNodePropForInt(row, "level")] = getNodePropForInt(row, "need");
    });
    if (read) needs_.swap(needs);
    return read;
}

int GodSkillUpLevelTable::getNeed(int type, int level) const {
    const auto byType = needs_.find(type);
    if (byType == needs_.end()) return 0;
    const auto byLevel = byType->second.find(level);
    return byLevel == byType->second.end() ? 0 : byLevel->second;
}

int GodSkillUpLevelTable::getLookupType(const SkillCfg* skill) {
    if (!skill || skill->type <= 0) return skill ? skill->type : 0;
    return skill->type == 15 ? 2 : 1;
}
