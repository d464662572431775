#include "devserver/WorldRules.h"

namespace devserver {

void addWorldRules(World& world) {
    addLoginRules(world);
    addActivityRules(world);
    addGuideRules(world);
    addPlunderRules(world);
    addWorldBossRules(world);
}

}  // namespace devserver
