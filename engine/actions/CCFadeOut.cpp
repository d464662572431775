#include "actions/CCFadeOut.h"

#include "actions/CCActionSupport.h"
#include "actions/CCFadeIn.h"
#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"

namespace engine {

CCFadeOut* CCFadeOut::create(float duration) {
    CCFadeOut* action = new CCFadeOut();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

CCObject* CCFadeOut::copyWithZone(CCZone* zone) {
    CCActionCopy<CCFadeOut> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    return copy.object();
}

void CCFadeOut::update(float t) {
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_pTarget)) {
        rgba->setOpacity(toByte((1 - t) * 255));
    }
}

CCActionInterval* CCFadeOut::reverse() { return CCFadeIn::create(m_fDuration); }

}  // namespace engine
