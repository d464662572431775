#include "actions/CCEaseBounceIn.h"

#include "actions/CCEaseBounceOut.h"

namespace engine {

CCEaseBounceIn* CCEaseBounceIn::create(CCActionInterval* action) { return createAround<CCEaseBounceIn>(action); }

CCObject* CCEaseBounceIn::copyWithZone(CCZone* zone) { return copyAround<CCEaseBounceIn>(zone); }

void CCEaseBounceIn::update(float t) { m_pInner->update(1 - bounceTime(1 - t)); }

CCActionInterval* CCEaseBounceIn::reverse() { return reverseAround<CCEaseBounceOut>(); }

}  // namespace engine
