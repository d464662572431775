#include "actions/CCEaseBounceOut.h"

#include "actions/CCEaseBounceIn.h"

namespace engine {

CCEaseBounceOut* CCEaseBounceOut::create(CCActionInterval* action) { return createAround<CCEaseBounceOut>(action); }

CCObject* CCEaseBounceOut::copyWithZone(CCZone* zone) { return copyAround<CCEaseBounceOut>(zone); }

void CCEaseBounceOut::update(float t) { m_pInner->update(bounceTime(t)); }

CCActionInterval* CCEaseBounceOut::reverse() { return reverseAround<CCEaseBounceIn>(); }

}  // namespace engine
