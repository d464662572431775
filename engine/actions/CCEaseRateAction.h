#ifndef ENGINE_ACTIONS_CCEASERATEACTION_H
#define ENGINE_ACTIONS_CCEASERATEACTION_H

#include "actions/CCActionEase.h"

namespace engine {

// An ease along a power curve of a given rate.
class CCEaseRateAction : public CCActionEase {
public:
    CCEaseRateAction();

    bool initWithAction(CCActionInterval* action, float rate);

    float getRate() const { return m_fRate; }
    void setRate(float rate) { m_fRate = rate; }

protected:
    float m_fRate;
};

}  // namespace engine

#endif
