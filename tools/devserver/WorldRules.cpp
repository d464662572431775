#include "devserver/WorldRules.h"

namespace devserver {

void addWorldRules(World& world) {
    addLoginRules(world);
    addGuideRules(world);
}

}  // namespace devserver
