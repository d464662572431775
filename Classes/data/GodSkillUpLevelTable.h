#ifndef CLASSES_DATA_GODSKILLUPLEVELTABLE_H
#define CLASSES_DATA_GODSKILLUPLEVELTABLE_H

#include <map>
#include <string>

struct SkillCfg;

// "zconfig/god_skill_uplevel.xml": what a god skill of a type and level needs to rise.
class GodSkillUpLevelTable {
public:
    static GodSkillUpLevelTable* getInstance();

    int load(const std::string& path);
    // 0 when the type or the level is absent.
    int getNeed(int type, int level) const;
    // The type a god skill is looked up under: its own when 0 or less, 2 for 15, else 1; 0 without skill.
    static int getLookupType(const SkillCfg* skill);

private:
    GodSkillUpLevelTable();

    std::map<int, std::map<int, int>> needs_;
};

#endif
