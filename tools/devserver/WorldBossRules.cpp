// The world boss: the award of the last battle can be claimed once.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

namespace devserver {

namespace {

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
    world.reply("S2C_GetWorldBossBattleLastAward", replies);
}

}  // namespace

void addWorldBossRules(World& world) { world.addRule("C2S_GetWorldBossBattleLastAward", claimLastAward); }

}  // namespace devserver
