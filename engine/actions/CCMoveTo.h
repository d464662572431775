#ifndef ENGINE_ACTIONS_CCMOVETO_H
#define ENGINE_ACTIONS_CCMOVETO_H

#include "actions/CCMoveBy.h"

namespace engine {

// Moves the node to a position; the offset is taken when the action starts.
class CCMoveTo : public CCMoveBy {
public:
    static CCMoveTo* create(float duration, const CCPoint& position);
    bool initWithDuration(float duration, const CCPoint& position);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;

protected:
    CCPoint m_endPosition;
};

}  // namespace engine

#endif
