#include "CCBReader/CCBEaseInstant.h"

#include "actions/CCActionSupport.h"

namespace engine {
namespace extension {

CCBEaseInstant* CCBEaseInstant::create(CCActionInterval* pAction) {
    if (!pAction) {
        return nullptr;
    }
    return createAround<CCBEaseInstant>(pAction);
}

CCObject* CCBEaseInstant::copyWithZone(CCZone* pZone) { return copyAround<CCBEaseInstant>(pZone); }

void CCBEaseInstant::update(float dt) { m_pInner->update(dt < 0 ? 0 : 1); }

}  // namespace extension
}  // namespace engine
