#include "SeptConfig.h"

#include "TableFile.h"
#include "platform/CCLog.h"

namespace {
const char* kFile = "zconfig/sept.xml";
}

SeptConfig* SeptConfig::getInstance() {
    static SeptConfig* instance = new SeptConfig();
    return instance;
}

SeptConfig::SeptConfig() { load(kFile); }

int SeptConfig::load(const std::string& path) {
    if (path.empty()) {
        engine::CCLogError("Fatal: load null xml file");
        return 0;
    }
    tinyxml2::XMLDocument* document = loadXmlDocument(path.c_str(), 1);
    if (!document) {
        engine::CCLogError("not find the sept.xml");
        return 0;
    }
    readSections(getDocRootElement(document));
    releaseXmlDocument(document);
    engine::CCLog("load \"%s\" finished.", path.c_str());
    return 1;
}

// A file with fewer sections fills what it has.
void SeptConfig::readSections(tinyxml2::XMLElement* root) {
    tinyxml2::XMLElement* section = getFirstChildElement(root);
    for (int& head : heads_) {
        if (!section) return;
        head = getNodePropForInt(section, "value");
        section = getNextSiblingElement(section);
    }
    if (!section) return;
    forEachRow(section, [this](tinyxml2::XMLElement* row) {
        texts_[getNodePropForInt(row, "id")] = getNodePropForChar(row, "value");
    });
    if (!(section = getNextSiblingElement(section))) return;
    forEachRow(section, [this](tinyxml2::XMLElement* row) {
        rights_[getNodePropForInt(row, "id")] = getNodePropForInt(row, "value");
    });
    if (!(section = getNextSiblingElement(section))) return;
    forEachRow(section, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new SeptLevelCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->upcontribute = getNodePropForInt(row, "upcontribute");
        cfg->fourth = getNodePropForInt(row, "fourth");
        cfg->third = getNodePropForInt(row, "third");
        cfg->vice = getNodePropForInt(row, "vice");
        cfg->master = getNodePropForInt(row, "master");
        cfg->members = getNodePropForInt(row, "members");
        cfg->icon = getNodePropForChar(row, "icon");
        cfg->task_count = getNodePropForInt(row, "task_count");
        cfg->battle_member_exploit = getNodePropForInt(row, "battle_member_exploit");
        cfg->battle_member_contribute = getNodePropForInt(row, "battle_member_contribute");
        cfg->battle_contribute = getNodePropForInt(row, "battle_contribute");
        levels_.set(cfg->id, cfg);
    });
}

std::string SeptConfig::getSeptText(int id) const {
    const auto found = texts_.find(id);
    return found == texts_.end() ? "" : found->second;
}

int SeptConfig::getPositionRights(int key) const {
    const auto found = rights_.find(key);
    return found == rights_.end() ? 0 : found->second;
}
