#include "actions/CCTintTo.h"

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"

namespace engine {

CCTintTo* CCTintTo::create(float duration, unsigned char red, unsigned char green, unsigned char blue) {
    CCTintTo* action = new CCTintTo();
    action->initWithDuration(duration, red, green, blue);
    action->autorelease();
    return action;
}

bool CCTintTo::initWithDuration(float duration, unsigned char red, unsigned char green, unsigned char blue) {
    CCActionInterval::initWithDuration(duration);
    m_to = ccColor3B{red, green, blue};
    return true;
}

CCObject* CCTintTo::copyWithZone(CCZone* zone) {
    CCActionCopy<CCTintTo> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
    return copy.object();
}

void CCTintTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(target)) {
        m_from = rgba->getColor();
    }
}

void CCTintTo::update(float t) {
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_pTarget)) {
        auto channel = [t](unsigned char from, unsigned char to) { return toByte(from + (to - from) * t); };
        rgba->setColor(ccColor3B{channel(m_from.r, m_to.r), channel(m_from.g, m_to.g), channel(m_from.b, m_to.b)});
    }
}

}  // namespace engine
