#include "BossMessageConfig.h"

#include "TableFile.h"

const char* const SeptBossMessageFile::name = "zconfig/sept_boss_message_info.xml";
const char* const WorldBossMessageFile::name = "zconfig/world_boss_message_info.xml";

template <typename File>
BossMessageTable<File>* BossMessageTable<File>::getInstance() {
    static BossMessageTable* instance = new BossMessageTable();
    return instance;
}

template <typename File>
BossMessageTable<File>::BossMessageTable() {
    load(File::name);
}

template <typename File>
int BossMessageTable<File>::load(const std::string& path) {
    return readTableFile(path, {kTableLogAll, File::name}, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new BossMessageCfg();
        cfg->id = static_cast<unsigned>(getNodePropForInt(row, "id"));
        cfg->title = getNodePropForChar(row, "title");
        cfg->words = getNodePropForChar(row, "words");
        rows_.set(cfg->id, cfg);
    });
}

template class BossMessageTable<SeptBossMessageFile>;
template class BossMessageTable<WorldBossMessageFile>;
