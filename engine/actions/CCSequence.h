#ifndef ENGINE_ACTIONS_CCSEQUENCE_H
#define ENGINE_ACTIONS_CCSEQUENCE_H

#include <cstdarg>

#include "actions/CCActionInterval.h"

namespace engine {

class CCArray;

// Runs two actions one after the other; longer sequences nest from the left.
class CCSequence : public CCActionInterval {
public:
    CCSequence();
    ~CCSequence() override;

    // Actions ending with NULL; NULL when the first one is NULL.
    static CCSequence* create(CCFiniteTimeAction* action1, ...);
    static CCSequence* createWithVariableList(CCFiniteTimeAction* action1, va_list args);
    // NULL for an empty array.
    static CCSequence* create(CCArray* actions);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);

    bool initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    CCFiniteTimeAction* m_pActions[2];
    float m_split;
    int m_last;
};

}  // namespace engine

#endif
