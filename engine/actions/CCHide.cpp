#include "actions/CCHide.h"

#include "actions/CCActionSupport.h"
#include "actions/CCShow.h"
#include "base_nodes/CCNode.h"

namespace engine {

CCHide* CCHide::create() {
    CCHide* action = new CCHide();
    action->autorelease();
    return action;
}

CCObject* CCHide::copyWithZone(CCZone* zone) {
    CCActionCopy<CCHide> copy(zone);
    CCActionInstant::copyWithZone(copy.zone());
    return copy.object();
}

void CCHide::update(float) { m_pTarget->setVisible(false); }

CCFiniteTimeAction* CCHide::reverse() { return CCShow::create(); }

}  // namespace engine
