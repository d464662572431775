#include "actions/CCEaseBackIn.h"

#include "actions/CCEaseBackOut.h"

namespace engine {

CCEaseBackIn* CCEaseBackIn::create(CCActionInterval* action) { return createAround<CCEaseBackIn>(action); }

CCObject* CCEaseBackIn::copyWithZone(CCZone* zone) { return copyAround<CCEaseBackIn>(zone); }

void CCEaseBackIn::update(float t) { m_pInner->update(t * t * (2.70158f * t - 1.70158f)); }

CCActionInterval* CCEaseBackIn::reverse() { return reverseAround<CCEaseBackOut>(); }

}  // namespace engine
