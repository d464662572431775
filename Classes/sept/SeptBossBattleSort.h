#pragma once

#include <cstdint>
#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class SeptBossBattleSimpleInfo;
class SeptBossBattleSortInfo;
}  // namespace out_base

// One member's line of a clan boss damage ranking.
class SeptBossBattleSort {
public:
    virtual ~SeptBossBattleSort() = default;

    void initWithMessage(const out_base::SeptBossBattleSortInfo& message);
    // Only the member, the damage and the avatar.
    void initWithMessage(const out_base::SeptBossBattleSimpleInfo& message);

    uint32_t getId() const { return id; }
    std::string getName() const { return name; }
    uint32_t getLevel() const { return level; }
    uint32_t getRank() const { return rank; }
    uint32_t getDamage() const { return damage; }
    uint32_t getLastKiller() const { return last_killer; }
    uint32_t getMinAttack() const { return min_attack; }
    uint32_t getMaxAttack() const { return max_attack; }
    PreviewKnightInfo getPreviewKnight() const { return pk; }
    uint32_t getKillNum() const { return kill_num; }

    uint32_t id = 0;
    std::string name;
    uint32_t level = 0;
    uint32_t rank = 0;
    uint32_t damage = 0;
    uint32_t last_killer = 0;
    uint32_t min_attack = 0, max_attack = 0;
    PreviewKnightInfo pk;
    // The final ranking's group: 1 the player, 2 the killer, 3 to 5 the top three, then rank + 2.
    uint32_t order = 0;
    uint32_t kill_num = 0;
};
