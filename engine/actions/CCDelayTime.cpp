#include "actions/CCDelayTime.h"

#include "actions/CCActionSupport.h"

namespace engine {

CCDelayTime* CCDelayTime::create(float d) {
    CCDelayTime* action = new CCDelayTime();
    action->initWithDuration(d);
    action->autorelease();
    return action;
}

CCObject* CCDelayTime::copyWithZone(CCZone* zone) {
    CCActionCopy<CCDelayTime> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    return copy.object();
}

void CCDelayTime::update(float) {}

CCActionInterval* CCDelayTime::reverse() { return create(m_fDuration); }

}  // namespace engine
