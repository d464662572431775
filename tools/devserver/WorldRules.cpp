#include "devserver/WorldRules.h"

namespace devserver {

void addWorldRules(World& world) {
    addLoginRules(world);
    addActivityRules(world);
    addGuideRules(world);
    // Tasks and copies:
    addDungeonRules(world);
}

}  // namespace devserver
