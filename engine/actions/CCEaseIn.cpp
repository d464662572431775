#include "actions/CCEaseIn.h"

#include <cmath>

namespace engine {

CCEaseIn* CCEaseIn::create(CCActionInterval* action, float rate) { return createAround<CCEaseIn>(action, rate); }

CCObject* CCEaseIn::copyWithZone(CCZone* zone) { return copyAround<CCEaseIn>(zone, m_fRate); }

void CCEaseIn::update(float t) { m_pInner->update(powf(t, m_fRate)); }

CCActionInterval* CCEaseIn::reverse() { return reverseAround<CCEaseIn>(1 / m_fRate); }

}  // namespace engine
