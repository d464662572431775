#include "actions/ExtraAction.h"

namespace engine {

ExtraAction* ExtraAction::create() {
    ExtraAction* action = new ExtraAction();
    action->autorelease();
    return action;
}

CCObject* ExtraAction::copyWithZone(CCZone*) { return new ExtraAction(); }

void ExtraAction::update(float) {}

void ExtraAction::step(float) {}

ExtraAction* ExtraAction::reverse() { return create(); }

}  // namespace engine
