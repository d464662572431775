#pragma once

#include <cstdint>
#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class WorldBossBattleSortInfo;
class WorldBossBattleSimpleInfo;
}  // namespace out_base

// One player of a world boss damage ranking.
class WorldBossBattleSort {
public:
    WorldBossBattleSort() = default;
    virtual ~WorldBossBattleSort() = default;

    void initWithMessage(const out_base::WorldBossBattleSortInfo& message);
    // Name, damage and avatar only.
    void initWithMessage(const out_base::WorldBossBattleSimpleInfo& message);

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
    uint32_t min_attack = 0;
    uint32_t max_attack = 0;
    PreviewKnightInfo pk;
    uint32_t order = 0;  // the final ranking's group key
    uint32_t kill_num = 0;
};
