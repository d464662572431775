#ifndef ENGINE_ACTIONS_CCHIDE_H
#define ENGINE_ACTIONS_CCHIDE_H

#include "actions/CCActionInstant.h"

namespace engine {

// Hides its target.
class CCHide : public CCActionInstant {
public:
    static CCHide* create();

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
};

}  // namespace engine

#endif
