#include "actions/CCEaseBackOut.h"

#include "actions/CCEaseBackIn.h"

namespace engine {

CCEaseBackOut* CCEaseBackOut::create(CCActionInterval* action) { return createAround<CCEaseBackOut>(action); }

CCObject* CCEaseBackOut::copyWithZone(CCZone* zone) { return copyAround<CCEaseBackOut>(zone); }

void CCEaseBackOut::update(float t) {
    float u = t - 1;
    m_pInner->update(u * u * (2.70158f * u + 1.70158f) + 1);
}

CCActionInterval* CCEaseBackOut::reverse() { return reverseAround<CCEaseBackIn>(); }

}  // namespace engine
