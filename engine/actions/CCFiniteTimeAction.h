#ifndef ENGINE_ACTIONS_CCFINITETIMEACTION_H
#define ENGINE_ACTIONS_CCFINITETIMEACTION_H

#include "actions/CCAction.h"

namespace engine {

// An action with a duration in seconds (0 for instant actions).
class CCFiniteTimeAction : public CCAction {
public:
    CCFiniteTimeAction();

    // A new autoreleased action that plays the opposite way, or NULL when there is none.
    virtual CCFiniteTimeAction* reverse();

    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }

protected:
    float m_fDuration;
};

}  // namespace engine

#endif
