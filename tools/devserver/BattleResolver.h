#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "out_base.pb.h"

namespace devserver {

class World;

// One side of a battle the demo world resolves: its totals, name and heroes.
struct BattleSide {
    uint32_t id = 0;
    std::string name;
    uint32_t level = 0;
    std::vector<out_base::BattleKnight> knights;
    // The side's own share of the totals, which no hero carries.
    uint32_t base = 0;

    uint32_t attack() const;
    uint32_t defend() const;
};

// The demo world's battles: the player's side is the line-up's knights with their table values at
// their levels, the other side the monsters world/battles.json sets for a task, or the monster
// the copy table names for a copy's fight, with its knights from the monster table. The side that
// attacks wins when its attack beats the other side's defence; every battle mode's rule builds its
// reply from the two sides and the outcome.
class BattleResolver {
public:
    // Reads the knight, task, copy and monster tables of the bundle's tables and
    // world/battles.json; false with the reason.
    bool load(const std::string& tablesDirectory, const std::string& worldDirectory, std::string& error);

    // The line-up's knights in slot order with the role's share (5 a level).
    BattleSide playerSide(World& world) const;
    // The monsters of a task; false when the world sets none for it.
    bool taskMonsters(uint32_t taskId, BattleSide& side) const;
    // The monster of a copy's fight (either mode, by the fight's id); false for a fight the copy
    // tables do not name or whose monster the monster table lacks.
    bool copyMonsters(uint32_t fightId, BattleSide& side) const;
    // The knight a won task battle gives the player; 0 for none.
    uint32_t taskDropKnight(uint32_t taskId) const;
    // The player's side attacks: it wins when its attack beats the other side's defence.
    static bool playerWins(const BattleSide& player, const BattleSide& opponent);

    static void fillRole(const BattleSide& side, out_base::BattleRole& role);
    static void fillMonster(const BattleSide& side, out_base::BattleMonster& monster);
    template <typename Field>
    static void fillKnights(const BattleSide& side, Field& field) {
        for (const out_base::BattleKnight& knight : side.knights) *field.Add() = knight;
    }

    // A row of the task table, as the rules need it.
    struct TaskRow {
        uint32_t id = 0;
        uint32_t frontTaskId = 0;
        int completeType = 0;
        int completeValue = 0;
        int cost = 0;
        int exp = 0;
        int money = 0;
    };
    const TaskRow* taskRow(uint32_t id) const;
    // The task that names this one as its front task; null for the campaign's last.
    const TaskRow* nextTask(uint32_t id) const;

private:
    struct KnightRow {
        int minAttack = 0, attackGrowth = 0, minDefend = 0, defendGrowth = 0, skill = 0;
    };

    bool loadKnights(const std::string& path, std::string& error);
    bool loadTasks(const std::string& path, std::string& error);
    bool loadMonsters(const std::string& path, std::string& error);
    bool loadCopyFights(const std::string& path, std::string& error);
    bool loadCopyMonsters(const std::string& path, std::string& error);

    std::map<uint32_t, KnightRow> m_knights;
    std::map<uint32_t, TaskRow> m_tasks;
    std::map<uint32_t, BattleSide> m_monsters;
    std::map<uint32_t, uint32_t> m_dropKnights;
    std::map<uint32_t, uint32_t> m_copyFightMonsters;  // copy fight id -> monster id
    std::map<uint32_t, BattleSide> m_copyMonsters;
};

}  // namespace devserver
