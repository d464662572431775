#ifndef ENGINE_ACTIONS_CCSPAWN_H
#define ENGINE_ACTIONS_CCSPAWN_H

#include <cstdarg>

#include "actions/CCActionInterval.h"

namespace engine {

// Runs two actions at the same time; the shorter one is padded with a delay.
class CCSpawn : public CCActionInterval {
public:
    CCSpawn();
    ~CCSpawn() override;

    // Actions ending with NULL; NULL when the first one is NULL.
    static CCSpawn* create(CCFiniteTimeAction* action1, ...);
    static CCSpawn* createWithVariableList(CCFiniteTimeAction* action1, va_list args);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);

    bool initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    CCFiniteTimeAction* m_pOne;
    CCFiniteTimeAction* m_pTwo;
};

}  // namespace engine

#endif
