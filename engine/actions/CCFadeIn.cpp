#include "actions/CCFadeIn.h"

#include "actions/CCActionSupport.h"
#include "actions/CCFadeOut.h"
#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"

namespace engine {

CCFadeIn* CCFadeIn::create(float duration) {
    CCFadeIn* action = new CCFadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

CCObject* CCFadeIn::copyWithZone(CCZone* zone) {
    CCActionCopy<CCFadeIn> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    return copy.object();
}

void CCFadeIn::update(float t) {
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_pTarget)) {
        rgba->setOpacity(toByte(t * 255));
    }
}

CCActionInterval* CCFadeIn::reverse() { return CCFadeOut::create(m_fDuration); }

}  // namespace engine
