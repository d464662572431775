#ifndef CLASSES_DATA_TALENTSKILLCONFIG_H
#define CLASSES_DATA_TALENTSKILLCONFIG_H

#include <string>
#include <vector>

#include "RowMap.h"

struct TalentSkillCfg {
    int id = 0;
    int type = 0;
    int value = 0;
    int skill_level = 0;
    std::string name;
    std::string desc;
};

// "zconfig/talent_skill_info.xml".
class TalentSkillConfig {
public:
    static TalentSkillConfig* getInstance();
    virtual ~TalentSkillConfig() = default;

    int load(const std::string& path);
    // The rows of that type and value, in ascending id order.
    std::vector<TalentSkillCfg*> getTalentSkillCfgsByTypeAndValue(int type, int value) const;

private:
    TalentSkillConfig();

    RowMap<int, TalentSkillCfg> rows_;
};

#endif
