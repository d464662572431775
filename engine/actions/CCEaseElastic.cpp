#include "actions/CCEaseElastic.h"

namespace engine {

const float CCEaseElastic::kTwoPi = 3.1415927f * 2.0f;

CCEaseElastic::CCEaseElastic() : m_fPeriod(0) {}

bool CCEaseElastic::initWithAction(CCActionInterval* action, float period) {
    CCActionEase::initWithAction(action);
    m_fPeriod = period;
    return true;
}

float CCEaseElastic::usablePeriod() {
    if (m_fPeriod == 0) {
        m_fPeriod = 0.45f;
    }
    return m_fPeriod;
}

}  // namespace engine
