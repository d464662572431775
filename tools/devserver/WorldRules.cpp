#include "devserver/WorldRules.h"

namespace devserver {

void addWorldRules(World& world) {
    addLoginRules(world);
    addActivityRules(world);
    addGuideRules(world);
    addBattleRules(world);
}

}  // namespace devserver
