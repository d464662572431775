#include "actions/CCShow.h"

#include "actions/CCActionSupport.h"
#include "actions/CCHide.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCShow* CCShow::create() {
    CCShow* action = new CCShow();
    action->autorelease();
    return action;
}

CCObject* CCShow::copyWithZone(CCZone* zone) {
    CCActionCopy<CCShow> copy(zone);
    CCActionInstant::copyWithZone(copy.zone());
    return copy.object();
}

void CCShow::update(float) { m_pTarget->setVisible(true); }

CCFiniteTimeAction* CCShow::reverse() { return CCHide::create(); }

}  // namespace engine
