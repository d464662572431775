#include "MonsterConfigTable.h"

#include "TableFile.h"

namespace qorv {

MonsterConfigTable* MonsterConfigTable::getInstance() {
    static MonsterConfigTable* instance = new MonsterConfigTable();
    return instance;
}

MonsterConfigTable::MonsterConfigTable() { load("zconfig/monster_info.xml"); }

int MonsterConfigTable::load(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](tinyxml2::XMLElement* row) {
        auto* cfg = new MonsterCfg();
        cfg->id = static_cast<unsigned>(getNodePropForInt(row, "id"));
        cfg->name = getNodePropForChar(row, "name");
        cfg->attack = getNodePropForInt(row, "attack");
        cfg->defend = getNodePropForInt(row, "defend");
        cfg->monster_level = getNodePropForInt(row, "monster_level");
        for (int n = 1; n <= 18; ++n)
            if (const int knight = getNumberedProp(row, "knight_info_id_%d", n))
                cfg->knight_info_ids.push_back(static_cast<unsigned>(knight));
        rows_.set(cfg->id, cfg);
    });
}

}  // namespace qorv
