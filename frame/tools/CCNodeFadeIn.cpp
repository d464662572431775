#include "tools/CCNodeFadeIn.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"
#include "cocoa/CCArray.h"
#include "tools/CCNodeFadeOut.h"

using namespace engine;

CCNodeFadeIn* CCNodeFadeIn::create(float duration) {
    CCNodeFadeIn* action = new CCNodeFadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

CCObject* CCNodeFadeIn::copyWithZone(CCZone* zone) {
    CCActionCopy<CCNodeFadeIn> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    return copy.object();
}

void CCNodeFadeIn::update(float t) { setTreeOpacity(m_pTarget, toByte(t * 255)); }

CCActionInterval* CCNodeFadeIn::reverse() { return CCNodeFadeOut::create(m_fDuration); }

void CCNodeFadeIn::setTreeOpacity(CCNode* node, unsigned char opacity) {
    if (!node) {
        return;
    }
    if (CCArray* children = node->getChildren()) {
        for (unsigned int i = 0; i < children->count(); ++i) {
            setTreeOpacity(static_cast<CCNode*>(children->objectAtIndex(i)), opacity);
        }
    }
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(node)) {
        rgba->setOpacity(opacity);
    }
}
