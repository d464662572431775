#pragma once

#include <cstdint>
#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class SeptBossBattleSimpleInfo;
class SeptBossBattleSortInfo;
class WorldBossBattleSimpleInfo;
class WorldBossBattleSortInfo;
}  // namespace out_base

// One player's line of a boss damage ranking. The world boss and the clan boss report their
// lines in records with the same fields.
class BossBattleSort {
public:
    virtual ~BossBattleSort() = default;

    void initWithMessage(const out_base::WorldBossBattleSortInfo& message);
    void initWithMessage(const out_base::SeptBossBattleSortInfo& message);
    // Only the player, the damage and the avatar.
    void initWithMessage(const out_base::WorldBossBattleSimpleInfo& message);
    void initWithMessage(const out_base::SeptBossBattleSimpleInfo& message);

    // A line made from one of the records above.
    template <class Message>
    static BossBattleSort of(const Message& message) {
        BossBattleSort line;
        line.initWithMessage(message);
        return line;
    }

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
    // The final ranking's group: 1 the player, 2 the killer, then rank + 2.
    uint32_t order = 0;
    uint32_t kill_num = 0;

private:
    template <class SortInfo>
    void fillLine(const SortInfo& message);
    template <class SimpleInfo>
    void fillDamage(const SimpleInfo& message);
};
