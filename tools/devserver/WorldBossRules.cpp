// The world boss: an attack for free outside the cool-down, or for gold during it (5 gold, or 20
// gold for a doubled blow); each deals the line-up's attack, joins the live ranking and the
// commentary, pays the player the fight's money and soul, and the blow that kills the boss ends the
// battle. The award of the last battle can be claimed once.
#include "devserver/BattleResolver.h"
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace devserver {

namespace {

const uint32_t kFreeKill = 0;
const uint32_t kDoubleKill = 2;
void kill(const BattleResolver& resolver, World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_KillWorldBossBattle&>(message);
    brel::S2C_GetWorldBossBattleInfo& battle = world.state<brel::S2C_GetWorldBossBattleInfo>();
    static const TableRow none;
    const TableRow* found = tableRow("world_boss_info.xml", battle.info_id());
    const TableRow& row = found ? *found : none;
    const TableRow* monster = tableRow("monster_info.xml", number(row, "monster_id"));
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t price = request.kill_type() == kFreeKill     ? 0
                           : request.kill_type() == kDoubleKill ? number(row, "cd_buff_gold")
                                                                : number(row, "cd_gold");
    brel::S2C_KillWorldBossBattle answer;
    answer.set_info_id(battle.info_id());
    answer.set_ret(battle.battle_flag() != 1 || !monster                         ? brel::RET_ACTIVITY_CONDITION_ERROR
                   : request.kill_type() == kFreeKill && battle.battle_cd() != 0 ? brel::RET_BATTLE_CD
                   : !spendGold(role, price)                                     ? brel::RET_GOLD_IS_NOT_ENOUGH
                                                                                 : brel::RET_OK);
    if (answer.ret() != brel::RET_OK) return world.reply(answer, replies);
    const BattleSide player = resolver.playerSide(world);
    const BattleSide other = monsterSide(*monster, number(row, "monster_id"));
    const uint32_t blow = player.attack() * (request.kill_type() == kDoubleKill ? 2 : 1);
    const auto [damage, hit] = strikeBoss(battle, player, other, blow, number(row, "cd_time"));
    answer.set_is_double(request.kill_type() == kDoubleKill ? 1 : 0);
    answer.set_is_win(battle.boss_hp() == 0);
    answer.set_damage(damage);
    answer.set_battle_cd(battle.battle_cd());
    answer.set_money(number(row, "award_size_0_1"));
    answer.set_soul(number(row, "award_size_0_2"));
    BattleResolver::fillRole(player, *answer.mutable_own());
    BattleResolver::fillMonster(other, *answer.mutable_opponent());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(other, *answer.mutable_opponent_knight());
    world.reply(answer, replies);
    // The money and soul the fight tells of are the player's.
    role.set_unsafe_money(role.unsafe_money() + answer.money());
    role.set_soul(role.soul() + answer.soul());
    world.reply("S2C_GetRole", replies);
    replyBossUpdate<brel::S2C_UpdateWorldBossBattleInfo>(world, battle, player, damage, hit, replies);
    if (battle.boss_hp() == 0)
        endBossBattle<brel::S2C_GetWorldBossBattleInfo, brel::S2C_GetWorldBossBattleStatic,
                      brel::S2C_EndWorldBossBattleInfo>(world, player.id, replies);
}

// The award while the battle info says one is waiting; then the info says none is.
void claimLastAward(World& world, const World::Message&, World::Replies& replies) {
    brel::S2C_GetWorldBossBattleInfo& battle = world.state<brel::S2C_GetWorldBossBattleInfo>();
    if (battle.is_award() == 0) {
        brel::S2C_GetWorldBossBattleLastAward refused;
        refused.set_ret(brel::RET_AWARD_NOT_EXIST);
        world.reply(refused, replies);
        return;
    }
    battle.set_is_award(0);
    // What the award tells of is the player's: its money, soul and gold, and its units of the
    // player's own items grow those stacks.
    const brel::S2C_GetWorldBossBattleLastAward& award = world.state<brel::S2C_GetWorldBossBattleLastAward>();
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    role.set_unsafe_money(role.unsafe_money() + award.rank_money() + award.kill_money());
    role.set_soul(role.soul() + award.rank_soul() + award.kill_soul());
    role.set_presented_gold(role.presented_gold() + award.rank_gold() + award.kill_gold());
    for (const auto* units : {&award.rank_items(), &award.kill_items()})
        for (const auto& unit : *units) growItem(world, unit.id(), unit.size(), replies);
    world.reply("S2C_GetRole", replies);
    world.reply("S2C_GetWorldBossBattleLastAward", replies);
}

}  // namespace

void addWorldBossRules(World& world) {
    world.addRule("C2S_GetWorldBossBattleLastAward", claimLastAward);
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error)) {
        std::printf("devserver: no world boss fights: %s\n", error.c_str());
        return;
    }
    world.addRule("C2S_KillWorldBossBattle",
                  [resolver](World& w, const World::Message& message, World::Replies& replies) {
                      kill(*resolver, w, message, replies);
                  });
}

}  // namespace devserver
