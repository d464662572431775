#include "actions/CCEaseBounceInOut.h"

namespace engine {

CCEaseBounceInOut* CCEaseBounceInOut::create(CCActionInterval* action) {
    return createAround<CCEaseBounceInOut>(action);
}

CCObject* CCEaseBounceInOut::copyWithZone(CCZone* zone) { return copyAround<CCEaseBounceInOut>(zone); }

void CCEaseBounceInOut::update(float t) {
    if (t < 0.5f) {
        m_pInner->update((1 - bounceTime(1 - t * 2)) * 0.5f);
    } else {
        m_pInner->update(bounceTime(t * 2 - 1) * 0.5f + 0.5f);
    }
}

CCActionInterval* CCEaseBounceInOut::reverse() { return reverseAround<CCEaseBounceInOut>(); }

}  // namespace engine
