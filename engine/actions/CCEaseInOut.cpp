#include "actions/CCEaseInOut.h"

#include <cmath>

namespace engine {

CCEaseInOut* CCEaseInOut::create(CCActionInterval* action, float rate) {
    return createAround<CCEaseInOut>(action, rate);
}

CCObject* CCEaseInOut::copyWithZone(CCZone* zone) { return copyAround<CCEaseInOut>(zone, m_fRate); }

void CCEaseInOut::update(float t) {
    float u = t * 2;
    if (u < 1) {
        m_pInner->update(0.5f * powf(u, m_fRate));
    } else {
        m_pInner->update(1.0f - 0.5f * powf(2 - u, m_fRate));
    }
}

CCActionInterval* CCEaseInOut::reverse() { return reverseAround<CCEaseInOut>(m_fRate); }

}  // namespace engine
