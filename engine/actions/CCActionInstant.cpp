#include "actions/CCActionInstant.h"

#include "actions/CCActionSupport.h"

namespace engine {

CCObject* CCActionInstant::copyWithZone(CCZone* zone) {
    CCActionCopy<CCActionInstant> copy(zone);
    CCFiniteTimeAction::copyWithZone(copy.zone());
    return copy.object();
}

void CCActionInstant::update(float) {}

bool CCActionInstant::isDone() { return true; }

void CCActionInstant::step(float) { update(1); }

CCFiniteTimeAction* CCActionInstant::reverse() { return copyAutoreleased(this); }

}  // namespace engine
