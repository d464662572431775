#ifndef ENGINE_ACTIONS_CCMOVEBY_H
#define ENGINE_ACTIONS_CCMOVEBY_H

#include "actions/CCActionInterval.h"
#include "cocoa/CCPoint.h"

namespace engine {

// Moves the node by an offset. Moves stack: whatever else moved the node since the
// last update is carried along.
class CCMoveBy : public CCActionInterval {
public:
    static CCMoveBy* create(float duration, const CCPoint& deltaPosition);
    bool initWithDuration(float duration, const CCPoint& deltaPosition);

    // Sets the node to start + offset, after moving start by what the node moved since
    // previous; previous becomes the new position.
    static void moveStacked(CCNode* node, CCPoint& start, CCPoint& previous, const CCPoint& offset);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    CCPoint m_positionDelta;
    CCPoint m_startPosition;
    CCPoint m_previousPosition;
};

}  // namespace engine

#endif
