#ifndef ENGINE_ACTIONS_CCJUMPBY_H
#define ENGINE_ACTIONS_CCJUMPBY_H

#include "actions/CCActionInterval.h"
#include "cocoa/CCPoint.h"

namespace engine {

// Moves the node by an offset in a number of parabolic jumps of a height.
class CCJumpBy : public CCActionInterval {
public:
    CCJumpBy();

    static CCJumpBy* create(float duration, const CCPoint& position, float height, unsigned int jumps);
    bool initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    CCPoint m_startPosition;
    CCPoint m_delta;
    float m_height;
    unsigned int m_nJumps;
    CCPoint m_previousPos;
};

}  // namespace engine

#endif
