#include "actions/CCEaseOut.h"

#include <cmath>

namespace engine {

CCEaseOut* CCEaseOut::create(CCActionInterval* action, float rate) { return createAround<CCEaseOut>(action, rate); }

CCObject* CCEaseOut::copyWithZone(CCZone* zone) { return copyAround<CCEaseOut>(zone, m_fRate); }

void CCEaseOut::update(float t) { m_pInner->update(powf(t, 1 / m_fRate)); }

CCActionInterval* CCEaseOut::reverse() { return reverseAround<CCEaseOut>(1 / m_fRate); }

}  // namespace engine
