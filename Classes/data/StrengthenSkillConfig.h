#ifndef CLASSES_DATA_STRENGTHENSKILLCONFIG_H
#define CLASSES_DATA_STRENGTHENSKILLCONFIG_H

#include <string>

#include "RowMap.h"

struct StrenSkillCfg {
    int id = 0;
    std::string name;
    std::string desc;
    int type_1 = 0;
    int value_1 = 0;
};

// "zconfig/stren_skill_info.xml": the strengthen skills a knight names.
class StrengthenSkillConfig {
public:
    static StrengthenSkillConfig* getInstance();
    virtual ~StrengthenSkillConfig() = default;

    int load(const std::string& path);
    StrenSkillCfg* getStrenSkillCfg(int id) const { return rows_.find(id); }

private:
    StrengthenSkillConfig();

    RowMap<int, StrenSkillCfg> rows_;
};

#endif
