#ifndef ENGINE_ACTIONS_CCEASEBACKINOUT_H
#define ENGINE_ACTIONS_CCEASEBACKINOUT_H

#include "actions/CCActionEase.h"

namespace engine {

// Backs up at the start and overshoots at the end.
class CCEaseBackInOut : public CCActionEase {
public:
    static CCEaseBackInOut* create(CCActionInterval* action);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
