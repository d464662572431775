#include "actions/CCSpawn.h"

#include "actions/CCActionSupport.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"

namespace engine {

CCSpawn::CCSpawn() : m_pOne(nullptr), m_pTwo(nullptr) {}

CCSpawn::~CCSpawn() {
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
}

CCSpawn* CCSpawn::create(CCFiniteTimeAction* action1, ...) {
    va_list args;
    va_start(args, action1);
    CCSpawn* spawn = createWithVariableList(action1, args);
    va_end(args);
    return spawn;
}

CCSpawn* CCSpawn::createWithVariableList(CCFiniteTimeAction* action1, va_list args) {
    return foldActionList<CCSpawn>(action1, args);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    CCSpawn* spawn = new CCSpawn();
    spawn->initWithTwoActions(one, two);
    spawn->autorelease();
    return spawn;
}

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    float d1 = one->getDuration();
    float d2 = two->getDuration();
    initWithDuration(d1 > d2 ? d1 : d2);
    if (d1 > d2) {
        two = CCSequence::createWithTwoActions(two, CCDelayTime::create(d1 - d2));
    } else if (d1 < d2) {
        one = CCSequence::createWithTwoActions(one, CCDelayTime::create(d2 - d1));
    }
    assignRetained(m_pOne, one);
    assignRetained(m_pTwo, two);
    return true;
}

CCObject* CCSpawn::copyWithZone(CCZone* zone) {
    CCActionCopy<CCSpawn> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithTwoActions(copyAutoreleased(m_pOne), copyAutoreleased(m_pTwo));
    return copy.object();
}

void CCSpawn::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_pOne->startWithTarget(target);
    m_pTwo->startWithTarget(target);
}

void CCSpawn::stop() {
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float t) {
    if (m_pOne) {
        m_pOne->update(t);
    }
    if (m_pTwo) {
        m_pTwo->update(t);
    }
}

CCActionInterval* CCSpawn::reverse() {
    CCFiniteTimeAction* one = m_pOne->reverse();
    CCFiniteTimeAction* two = m_pTwo->reverse();
    if (!one || !two) {
        return nullptr;
    }
    return createWithTwoActions(one, two);
}

}  // namespace engine
