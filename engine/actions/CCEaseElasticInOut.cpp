#include "actions/CCEaseElasticInOut.h"

#include <cmath>

namespace engine {

CCEaseElasticInOut* CCEaseElasticInOut::create(CCActionInterval* action, float period) {
    return createAround<CCEaseElasticInOut>(action, period);
}

CCObject* CCEaseElasticInOut::copyWithZone(CCZone* zone) { return copyAround<CCEaseElasticInOut>(zone, m_fPeriod); }

void CCEaseElasticInOut::update(float t) {
    if (t == 0 || t == 1) {
        m_pInner->update(t);
        return;
    }
    float period = usablePeriod();
    float u = t * 2 - 1;
    float swing = sinf((u - period / 4) * kTwoPi / period);
    if (u < 0) {
        m_pInner->update(-0.5f * exp2f(10 * u) * swing);
    } else {
        m_pInner->update(exp2f(-10 * u) * swing * 0.5f + 1);
    }
}

CCActionInterval* CCEaseElasticInOut::reverse() { return reverseAround<CCEaseElasticInOut>(m_fPeriod); }

}  // namespace engine
