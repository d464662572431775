#ifndef ENGINE_ACTIONS_CCSHOW_H
#define ENGINE_ACTIONS_CCSHOW_H

#include "actions/CCActionInstant.h"

namespace engine {

// Shows its target.
class CCShow : public CCActionInstant {
public:
    static CCShow* create();

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float time) override;
    CCFiniteTimeAction* reverse() override;
};

}  // namespace engine

#endif
