#pragma once

#include <string>

namespace out_base {
class Friend;
}

// A friend, or a player suggested as one.
class BuddyInfo {
public:
    explicit BuddyInfo(const out_base::Friend& message);
    virtual ~BuddyInfo() = default;

    int getId() const { return id; }
    std::string getName() const { return name; }
    int getLevel() const { return level; }
    int getMinAttack() const { return min_attack; }
    int getMaxAttack() const { return max_attack; }
    int getMinDefense() const { return min_defense; }
    int getMaxDefense() const { return max_defense; }
    int getFirstHeroInfoId() const { return first_hero_info_id; }
    std::string getSeptName() const { return sept_name; }

    int id = 0;
    std::string name;
    int level = 0, min_attack = 0, max_attack = 0, min_defense = 0, max_defense = 0;
    int first_hero_info_id = 0;
    std::string sept_name;
};
