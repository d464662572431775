#ifndef ENGINE_ACTIONS_CCBLINK_H
#define ENGINE_ACTIONS_CCBLINK_H

#include "actions/CCActionInterval.h"

namespace engine {

// Hides and shows the node a number of times; stop restores its visibility.
class CCBlink : public CCActionInterval {
public:
    CCBlink();

    static CCBlink* create(float duration, unsigned int times);
    bool initWithDuration(float duration, unsigned int times);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    unsigned int m_nTimes;
    bool m_bOriginalState;
};

}  // namespace engine

#endif
