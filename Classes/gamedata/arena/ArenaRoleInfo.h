#pragma once

#include <string>

namespace out_base {
class ArenaRole;
}

// An opponent offered for a challenge, or a place of the ladder ranking.
class ArenaRoleInfo {
public:
    virtual ~ArenaRoleInfo() = default;

    void initWithMessage(const out_base::ArenaRole& message);
    int getId() const { return id; }
    std::string getName() const { return name; }
    int getLevel() const { return level; }
    int getRank() const { return rank; }
    int getWinMoney() const { return win_money; }
    int getWinExp() const { return win_exp; }
    int getMinAttack() const { return min_attack; }
    int getMaxAttack() const { return max_attack; }
    int getFirstHeroInfoId() const { return first_hero_info_id; }

    int id = 0;
    std::string name;
    int level = 0, rank = 0, win_money = 0, win_exp = 0, lose_money = 0, lose_exp = 0;
    int min_attack = 0, max_attack = 0, min_defense = 0, max_defense = 0;
    int first_hero_info_id = 0;
};
