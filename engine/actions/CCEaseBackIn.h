#ifndef ENGINE_ACTIONS_CCEASEBACKIN_H
#define ENGINE_ACTIONS_CCEASEBACKIN_H

#include "actions/CCActionEase.h"

namespace engine {

// Backs up a little before it moves.
class CCEaseBackIn : public CCActionEase {
public:
    static CCEaseBackIn* create(CCActionInterval* action);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
