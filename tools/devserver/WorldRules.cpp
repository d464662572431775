#include "devserver/WorldRules.h"

namespace devserver {

void addWorldRules(World& world) {
    addLoginRules(world);
    addActivityRules(world);
    addGuideRules(world);
    addPlunderRules(world);
    addWorldBossRules(world);
    addGuardGodnessRules(world);
    // Shop, VIP and recharge.
    addShopRules(world);
    addSocialRules(world);
    addCardRules(world);
    // Tasks and copies:
    addDungeonRules(world);
    addClanRules(world);
    addSeptTaskRules(world);
    addBattleRules(world);
    addArenaRules(world);
    addBloodBattleRules(world);
    addLootRules(world);
    addBeautyRules(world);
    addTurnTableRules(world);
    addDrawCardRules(world);
    addMoneyTreeRules(world);
    addHandbookRules(world);
}

}  // namespace devserver
