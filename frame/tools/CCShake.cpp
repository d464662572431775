#include "tools/CCShake.h"

#include <cstdlib>

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"

using namespace engine;

namespace {

// A uniform number in [0, 1) from the system generator.
float unitRandom() { return static_cast<float>(std::rand() / 2147483648.0); }

}  // namespace

CCShake* CCShake::create(float duration, float strengthX, float strengthY) {
    CCShake* action = new CCShake();
    if (!action->initWithDuration(duration, strengthX, strengthY)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CCShake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!CCActionInterval::initWithDuration(duration)) {
        return false;
    }
    m_fStrengthX = strengthX;
    m_fStrengthY = strengthY;
    return true;
}

CCObject* CCShake::copyWithZone(CCZone* zone) {
    CCActionCopy<CCShake> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithDuration(m_fDuration, m_fStrengthX, m_fStrengthY);
    return copy.object();
}

void CCShake::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
}

void CCShake::update(float t) {
    CCPoint offset(t * (2 * m_fStrengthX * unitRandom() - m_fStrengthX),
                   t * (2 * m_fStrengthY * unitRandom() - m_fStrengthY));
    m_pTarget->setPosition(m_startPosition + offset);
}

void CCShake::stop() {
    if (m_pTarget) {
        m_pTarget->setPosition(m_startPosition);
    }
    CCActionInterval::stop();
}
