#include "devserver/WorldRules.h"

namespace devserver {

void addWorldRules(World& world) {
    addLoginRules(world);
    addActivityRules(world);
    addGuideRules(world);
    addClanRules(world);
}

}  // namespace devserver
