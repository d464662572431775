#include "tools/CCNodeFadeOut.h"

#include "actions/CCActionSupport.h"
#include "tools/CCNodeFadeIn.h"

using namespace engine;

CCNodeFadeOut* CCNodeFadeOut::create(float duration) {
    CCNodeFadeOut* action = new CCNodeFadeOut();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

CCObject* CCNodeFadeOut::copyWithZone(CCZone* zone) {
    CCActionCopy<CCNodeFadeOut> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    return copy.object();
}

void CCNodeFadeOut::update(float t) { CCNodeFadeIn::setTreeOpacity(m_pTarget, toByte((1 - t) * 255)); }

CCActionInterval* CCNodeFadeOut::reverse() { return CCNodeFadeIn::create(m_fDuration); }
