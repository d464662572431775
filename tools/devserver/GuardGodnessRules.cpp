// The guard goddess: the day's stages of the stage table, one guard each. A guard outside the
// cool-down fights the stage's monster (or the boss once one is called) and, won, pays the stage's
// money, twice over for a doubled guard, which costs the stage's gold. The next stage follows on
// request; after the day's last stage the boss can be called ("chased") for gold and then fought.
#include "devserver/BattleResolver.h"
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <cstdio>
#include <memory>
#include <string>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const char* kStages = "guardian_goddess_info.xml";
const char* kMonsters = "monster_info.xml";

brel::S2C_GGBattleInfo& stage(World& world) { return world.state<brel::S2C_GGBattleInfo>(); }

// The opponent the stage shows: the boss once called, else the stage's monster.
void showOpponent(brel::S2C_GGBattleInfo& info, const TableRow& row) {
    const uint32_t id = number(row, info.boss_flag() != 0 ? "boss_id" : "monster_id");
    const TableRow* monster = tableRow(kMonsters, id);
    info.set_name(monster && monster->count("name") ? monster->at("name") : "");
    info.mutable_knight()->set_id(id);
    info.mutable_knight()->set_knight_info_id(monster ? number(*monster, "knight_info_id_1") : 0);
}

// The stage's state as the client holds it, with a refusal's code when there is one; the client
// stores every field it is sent.
void replyStage(World& world, uint32_t ret, Replies& replies) {
    brel::S2C_GGBattleInfo answer = stage(world);
    answer.set_ret(ret);
    world.reply(answer, replies);
}

void guard(const BattleResolver& resolver, World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_SetGGBattleMonster&>(message);
    brel::S2C_GGBattleInfo& info = stage(world);
    const TableRow* row = tableRow(kStages, info.info_id());
    const bool boss = info.boss_flag() != 0;
    const bool doubled = request.is_double() != 0;
    const TableRow* monster = row ? tableRow(kMonsters, number(*row, boss ? "boss_id" : "monster_id")) : nullptr;
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    brel::S2C_GGBattleResult answer;
    answer.set_info_id(info.info_id());
    answer.set_ret(request.info_id() != info.info_id() || !monster                  ? brel::RET_ACTIVITY_CONDITION_ERROR
                   : info.battle_flag() != 0 || (info.end_flag() && !boss)          ? brel::RET_GG_BATTLE_END
                   : info.cd() != 0 && !boss                                        ? brel::RET_GG_BATTLE_CD
                   : doubled && !spendGold(role, number(*row, "double_award_gold")) ? brel::RET_GOLD_IS_NOT_ENOUGH
                                                                                    : brel::RET_OK);
    if (answer.ret() != brel::RET_OK) return world.reply(answer, replies);
    const BattleSide player = resolver.playerSide(world);
    const BattleSide other = monsterSide(*monster, number(*row, boss ? "boss_id" : "monster_id"));
    answer.set_is_win(BattleResolver::playerWins(player, other));
    if (answer.is_win()) {
        answer.set_money(info.award_money() * (doubled ? 2 : 1));
        role.set_unsafe_money(role.unsafe_money() + answer.money());
    }
    BattleResolver::fillRole(player, *answer.mutable_own());
    BattleResolver::fillMonster(other, *answer.mutable_opponent());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(other, *answer.mutable_opponent_knight());
    info.set_battle_flag(1);
    info.set_cd(boss || tableRow(kStages, info.info_id() + 1) == nullptr ? 0 : number(*row, "cd"));
    info.set_end_flag(tableRow(kStages, info.info_id() + 1) == nullptr ? 1 : 0);
    world.reply(answer, replies);
    replyStage(world, brel::RET_OK, replies);
    world.reply("S2C_GetRole", replies);
}

// The following stage, once this one is fought and cooled down.
void nextStage(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetGGBattleNext&>(message);
    brel::S2C_GGBattleInfo& info = stage(world);
    const TableRow* next = tableRow(kStages, info.info_id() + 1);
    if (request.info_id() != info.info_id() || !next || info.battle_flag() == 0 || info.cd() != 0)
        return replyStage(world, brel::RET_ACTIVITY_CONDITION_ERROR, replies);
    info.set_info_id(info.info_id() + 1);
    info.set_battle_flag(0);
    info.set_award_money(number(*next, "money_min"));
    showOpponent(info, *next);
    replyStage(world, brel::RET_OK, replies);
}

// The boss called after the day's last stage, for the stage's gold; it pays the boss's money.
void callBoss(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_CallGGBattleBoss&>(message);
    brel::S2C_GGBattleInfo& info = stage(world);
    const TableRow* row = tableRow(kStages, info.info_id());
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t ret = request.info_id() != info.info_id() || !row || !info.end_flag() || info.boss_flag()
                             ? brel::RET_ACTIVITY_CONDITION_ERROR
                         : !spendGold(role, number(*row, "call_need_gold")) ? brel::RET_GOLD_IS_NOT_ENOUGH
                                                                            : brel::RET_OK;
    if (ret != brel::RET_OK) return replyStage(world, ret, replies);
    info.set_boss_flag(1);
    info.set_battle_flag(0);
    info.set_cd(0);
    info.set_award_money(number(*row, "min_boss_money"));
    showOpponent(info, *row);
    replyStage(world, brel::RET_OK, replies);
    world.reply("S2C_GetRole", replies);
}

}  // namespace

void addGuardGodnessRules(World& world) {
    world.addRule("C2S_GetGGBattleNext", nextStage);
    world.addRule("C2S_CallGGBattleBoss", callBoss);
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error)) {
        std::printf("devserver: no guard-goddess fights: %s\n", error.c_str());
        return;
    }
    world.addRule("C2S_SetGGBattleMonster", [resolver](World& w, const Message& message, Replies& replies) {
        guard(*resolver, w, message, replies);
    });
}

}  // namespace devserver
