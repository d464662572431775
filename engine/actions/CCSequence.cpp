#include "actions/CCSequence.h"

#include "actions/CCActionSupport.h"
#include "actions/ExtraAction.h"
#include "cocoa/CCArray.h"

namespace engine {

CCSequence::CCSequence() : m_pActions{nullptr, nullptr}, m_split(0), m_last(-1) {}

CCSequence::~CCSequence() {
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
}

CCSequence* CCSequence::create(CCFiniteTimeAction* action1, ...) {
    va_list args;
    va_start(args, action1);
    CCSequence* sequence = createWithVariableList(action1, args);
    va_end(args);
    return sequence;
}

CCSequence* CCSequence::createWithVariableList(CCFiniteTimeAction* action1, va_list args) {
    return foldActionList<CCSequence>(action1, args);
}

CCSequence* CCSequence::create(CCArray* actions) {
    unsigned int count = actions->count();
    if (count == 0) {
        return nullptr;
    }
    auto element = [actions](unsigned int i) { return static_cast<CCFiniteTimeAction*>(actions->objectAtIndex(i)); };
    CCSequence* sequence = createWithTwoActions(element(0), count == 1 ? ExtraAction::create() : element(1));
    for (unsigned int i = 2; i < count; ++i) {
        sequence = createWithTwoActions(sequence, element(i));
    }
    return sequence;
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    CCSequence* sequence = new CCSequence();
    sequence->initWithTwoActions(one, two);
    sequence->autorelease();
    return sequence;
}

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
    initWithDuration(one->getDuration() + two->getDuration());
    assignRetained(m_pActions[0], one);
    assignRetained(m_pActions[1], two);
    return true;
}

CCObject* CCSequence::copyWithZone(CCZone* zone) {
    CCActionCopy<CCSequence> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithTwoActions(copyAutoreleased(m_pActions[0]), copyAutoreleased(m_pActions[1]));
    return copy.object();
}

void CCSequence::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_split = m_pActions[0]->getDuration() / m_fDuration;
    m_last = -1;
}

void CCSequence::stop() {
    if (m_last != -1) {
        m_pActions[m_last]->stop();
    }
    CCActionInterval::stop();
}

void CCSequence::update(float t) {
    int found;
    float newT;
    if (t < m_split) {
        found = 0;
        newT = m_split != 0 ? t / m_split : 1;
        if (m_last == 1) {
            // Went back past the split: unwind the second action.
            m_pActions[1]->update(0);
            m_pActions[1]->stop();
        }
    } else {
        found = 1;
        newT = m_split == 1 ? 1 : (t - m_split) / (1 - m_split);
        if (m_last == -1) {
            // The first action was skipped: run it through before the second starts.
            m_pActions[0]->startWithTarget(m_pTarget);
            m_pActions[0]->update(1);
            m_pActions[0]->stop();
        } else if (m_last == 0) {
            m_pActions[0]->update(1);
            m_pActions[0]->stop();
        }
    }
    CCFiniteTimeAction* chosen = m_pActions[found];
    if (found == m_last && chosen->isDone()) {
        return;
    }
    if (found != m_last) {
        chosen->startWithTarget(m_pTarget);
    }
    chosen->update(newT);
    m_last = found;
}

CCActionInterval* CCSequence::reverse() {
    CCFiniteTimeAction* second = m_pActions[1]->reverse();
    CCFiniteTimeAction* first = m_pActions[0]->reverse();
    if (!second || !first) {
        return nullptr;
    }
    return createWithTwoActions(second, first);
}

}  // namespace engine
