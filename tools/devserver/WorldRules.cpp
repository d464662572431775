#include "devserver/WorldRules.h"

namespace devserver {

void addWorldRules(World& world) {
    addLoginRules(world);
    addActivityRules(world);
    addGuideRules(world);
    addSocialRules(world);
}

}  // namespace devserver
