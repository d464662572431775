#include "actions/CCEaseElasticIn.h"

#include <cmath>

#include "actions/CCEaseElasticOut.h"

namespace engine {

CCEaseElasticIn* CCEaseElasticIn::create(CCActionInterval* action, float period) {
    return createAround<CCEaseElasticIn>(action, period);
}

CCObject* CCEaseElasticIn::copyWithZone(CCZone* zone) { return copyAround<CCEaseElasticIn>(zone, m_fPeriod); }

void CCEaseElasticIn::update(float t) {
    if (t == 0 || t == 1) {
        m_pInner->update(t);
        return;
    }
    float period = usablePeriod();
    float u = t - 1;
    m_pInner->update(-exp2f(10 * u) * sinf((u - period / 4) * kTwoPi / period));
}

CCActionInterval* CCEaseElasticIn::reverse() { return reverseAround<CCEaseElasticOut>(m_fPeriod); }

}  // namespace engine
