#ifndef ENGINE_ACTIONS_CCEASEELASTIC_H
#define ENGINE_ACTIONS_CCEASEELASTIC_H

#include "actions/CCActionEase.h"

namespace engine {

// An ease along a damped sine of a given period.
class CCEaseElastic : public CCActionEase {
public:
    CCEaseElastic();

    bool initWithAction(CCActionInterval* action, float period);

    float getPeriod() const { return m_fPeriod; }
    void setPeriod(float period) { m_fPeriod = period; }

protected:
    // The period, with 0 replaced (and stored) by 0.45.
    float usablePeriod();

    static const float kTwoPi;

    float m_fPeriod;
};

}  // namespace engine

#endif
