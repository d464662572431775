#include "actions/CCEaseBackInOut.h"

namespace engine {

CCEaseBackInOut* CCEaseBackInOut::create(CCActionInterval* action) { return createAround<CCEaseBackInOut>(action); }

CCObject* CCEaseBackInOut::copyWithZone(CCZone* zone) { return copyAround<CCEaseBackInOut>(zone); }

void CCEaseBackInOut::update(float t) {
    float u = t * 2;
    if (u < 1) {
        m_pInner->update(u * u * (3.5949094f * u - 2.5949094f) * 0.5f);
    } else {
        float w = u - 2;
        m_pInner->update(w * w * (3.5949094f * w + 2.5949094f) * 0.5f + 1);
    }
}

CCActionInterval* CCEaseBackInOut::reverse() { return reverseAround<CCEaseBackInOut>(); }

}  // namespace engine
