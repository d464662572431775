#include "SeptBattleMessageConfig.h"

#include "TableFile.h"

SeptBattleMessageConfig* SeptBattleMessageConfig::getInstance() {
    static SeptBattleMessageConfig* instance = new SeptBattleMessageConfig();
    return instance;
}

SeptBattleMessageConfig::SeptBattleMessageConfig() { load("zconfig/sept_battle_messsage_info.xml"); }

int SeptBattleMessageConfig::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new SeptBattleMessageCfg();
        cfg->id = getNodePropForInt(row, "id");
        cfg->words = getNodePropForChar(row, "words");
        rows_.set(cfg->id, cfg);
    });
}
