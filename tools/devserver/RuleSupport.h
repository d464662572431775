#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "devserver/BattleResolver.h"
#include "devserver/World.h"
#include "brel.pb.h"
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
// An id none of the player's knights, or none of its pieces of equipment, has yet.
uint32_t nextKnightId(const brel::S2C_GetCard& cards);
uint32_t nextEquipmentId(const brel::S2C_GetCard& cards);
// A new level-1 knight or piece of equipment in the player's bag, told at once; the card it is.
out_base::Card giveKnight(World& world, uint32_t infoId, World::Replies& replies);
out_base::Card giveEquipment(World& world, uint32_t infoId, World::Replies& replies);
// Adds experience to the role; each time it reaches its level's need (the role table) the role
// goes up a level with what is left over.
void gainExp(out_base::Role& role, uint32_t exp);
// Drops the last rows of the message's parallel lists (the fields named, row i of each belonging
// together) until the message fits one frame of the protocol, with room left for the player's own
// rows to be written as the player is. Answers the rows kept of the longest list.
int keepWithinFrame(google::protobuf::Message& answer, std::initializer_list<const char*> lists);
// A list of other players (their rows and their first knights, row i of each together) cut to
// the window [begin, end) the request asks for, as much of it as one frame carries; the end the
// answer tells is the row after the last one sent.
template <class Answer>
void keepPlayerWindow(Answer& answer, uint32_t begin, uint32_t end) {
    auto cut = [&](auto& rows) {
        const int from = int(std::min<uint32_t>(begin, uint32_t(rows.size())));
        rows.erase(rows.begin(), rows.begin() + from);
        const int wanted = int(std::min<uint32_t>(end > begin ? end - begin : 0, uint32_t(rows.size())));
        rows.erase(rows.begin() + wanted, rows.end());
    };
    cut(*answer.mutable_role());
    cut(*answer.mutable_knight());
    answer.set_begin_index(begin);
    answer.set_end_index(begin + uint32_t(keepWithinFrame(answer, {"role", "knight"})));
}

// A row of the monster table as the other side of a battle: one hero with the row's attack and
// defence.
BattleSide monsterSide(const TableRow& monster, uint32_t id);

// The player's line of a boss battle's live ranking, made (rank and damage 0, the first hero's
// picture) when the player had none.
template <class Battle>
auto& rankingLine(Battle& battle, const BattleSide& player) {
    for (auto& line : *battle.mutable_sort_info())
        if (line.id() == player.id) return line;
    auto& line = *battle.add_sort_info();
    line.set_id(player.id);
    line.set_name(player.name);
    line.set_level(player.level);
    line.set_rank(0);
    line.set_damage(0);
    line.mutable_pk()->set_id(player.knights.empty() ? 0 : player.knights.front().id());
    line.mutable_pk()->set_knight_info_id(player.knights.empty() ? 0 : player.knights.front().knight_info_id());
    return line;
}

// A blow of `damage` (at most the boss's health) at a boss battle: the health goes down, the
// cool-down starts, the player's line of the live ranking (made when the player had none) adds the
// damage and a kill, and the hit ("<player> hits <boss> for <damage>") joins the battle's messages.
// Returns the damage dealt and the hit.
template <class Battle>
auto strikeBoss(Battle& battle, const BattleSide& player, const BattleSide& boss, uint32_t blow, uint32_t cooldown) {
    const uint32_t hitMessage = 3;
    const uint32_t damage = std::min(blow, battle.boss_hp());
    battle.set_boss_hp(battle.boss_hp() - damage);
    battle.set_battle_cd(cooldown);
    auto& line = rankingLine(battle, player);
    line.set_damage(line.damage() + damage);
    line.set_kill_num(line.kill_num() + 1);
    auto& hit = *battle.add_msg();
    hit.set_type(hitMessage);
    hit.add_info(player.name);
    hit.add_info(boss.name);
    hit.add_info(std::to_string(damage));
    return std::make_pair(damage, hit);
}

// The update every player of a boss battle gets after a blow: the boss's health, the striker's
// ranking line with the blow's damage, and the hit.
template <class Update, class Battle, class Hit>
void replyBossUpdate(World& world, Battle& battle, const BattleSide& player, uint32_t damage, const Hit& hit,
                     World::Replies& replies) {
    const auto& line = rankingLine(battle, player);
    Update update;
    update.set_boss_hp(battle.boss_hp());
    update.mutable_simple_info()->set_id(line.id());
    update.mutable_simple_info()->set_name(line.name());
    *update.mutable_simple_info()->mutable_pk() = line.pk();
    update.mutable_simple_info()->set_damage(damage);
    *update.add_msg() = hit;
    world.reply(update, replies);
}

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
