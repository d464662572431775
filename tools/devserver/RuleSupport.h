#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "devserver/BattleResolver.h"
#include "devserver/World.h"
#include "out_base.pb.h"

namespace devserver {

// The rows of a demo table, by id: every attribute as its text.
using TableRow = std::map<std::string, std::string>;

// The attribute as a number; 0 when the row lacks it.
uint32_t number(const TableRow& row, const std::string& key);
// The row of that id in a demo table of the bundle (read once); null when there is none.
const TableRow* tableRow(const std::string& table, uint32_t id);
// Takes the price from the role's gold, presented gold first; false, taking nothing, when the
// role has less.
bool spendGold(out_base::Role& role, uint32_t price);
// Adds experience to the role; each time it reaches its level's need (the role table) the role
// goes up a level with what is left over.
void gainExp(out_base::Role& role, uint32_t exp);
// A row of the monster table as the other side of a battle: one hero with the row's attack and
// defence.
BattleSide monsterSide(const TableRow& monster, uint32_t id);

// A boss battle's end: the live ranking becomes the final one, by damage, with the player who dealt
// the killing blow marked; the battle stops with everybody's award waiting, and the end goes out.
template <class Battle, class Ranking, class End>
void endBossBattle(World& world, uint32_t killer, World::Replies& replies) {
    Battle& battle = world.state<Battle>();
    std::vector<typename std::decay_t<decltype(battle.sort_info(0))>> lines(battle.sort_info().begin(),
                                                                            battle.sort_info().end());
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.damage() > b.damage(); });
    Ranking& ranking = world.state<Ranking>();
    ranking.clear_sort_info();
    for (size_t i = 0; i < lines.size(); ++i) {
        auto& line = *ranking.add_sort_info() = lines[i];
        line.set_rank(uint32_t(i + 1));
        line.set_last_killer(line.id() == killer ? 1 : 0);
    }
    battle.set_battle_flag(0);
    battle.set_battle_cd(0);
    battle.set_remain_time(0);
    battle.set_is_award(1);
    End end;
    end.set_info_id(battle.info_id());
    end.set_result(1);
    end.set_is_award(1);
    world.reply(end, replies);
}

}  // namespace devserver
