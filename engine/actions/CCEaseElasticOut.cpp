#include "actions/CCEaseElasticOut.h"

#include <cmath>

#include "actions/CCEaseElasticIn.h"

namespace engine {

CCEaseElasticOut* CCEaseElasticOut::create(CCActionInterval* action, float period) {
    return createAround<CCEaseElasticOut>(action, period);
}

CCObject* CCEaseElasticOut::copyWithZone(CCZone* zone) { return copyAround<CCEaseElasticOut>(zone, m_fPeriod); }

void CCEaseElasticOut::update(float t) {
    if (t == 0 || t == 1) {
        m_pInner->update(t);
        return;
    }
    float period = usablePeriod();
    m_pInner->update(exp2f(-10 * t) * sinf((t - period / 4) * kTwoPi / period) + 1);
}

CCActionInterval* CCEaseElasticOut::reverse() { return reverseAround<CCEaseElasticIn>(m_fPeriod); }

}  // namespace engine
