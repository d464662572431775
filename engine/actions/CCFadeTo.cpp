#include "actions/CCFadeTo.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"

namespace engine {

CCFadeTo::CCFadeTo() : m_toOpacity(0), m_fromOpacity(0) {}

CCFadeTo* CCFadeTo::create(float duration, unsigned char opacity) {
    CCFadeTo* action = new CCFadeTo();
    action->initWithDuration(duration, opacity);
    action->autorelease();
    return action;
}

bool CCFadeTo::initWithDuration(float duration, unsigned char opacity) {
    CCActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

CCObject* CCFadeTo::copyWithZone(CCZone* zone) {
    CCActionCopy<CCFadeTo> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_toOpacity);
    return copy.object();
}

void CCFadeTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(target)) {
        m_fromOpacity = rgba->getOpacity();
    }
}

void CCFadeTo::update(float t) {
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_pTarget)) {
        rgba->setOpacity(toByte(m_fromOpacity + (m_toOpacity - m_fromOpacity) * t));
    }
}

}  // namespace engine
