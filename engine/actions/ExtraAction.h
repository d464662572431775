#ifndef ENGINE_ACTIONS_EXTRAACTION_H
#define ENGINE_ACTIONS_EXTRAACTION_H

#include "actions/CCFiniteTimeAction.h"

namespace engine {

// Does nothing in no time; pads a sequence or spawn of one action.
class ExtraAction : public CCFiniteTimeAction {
public:
    static ExtraAction* create();

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float time) override;
    void step(float dt) override;
    ExtraAction* reverse() override;
};

}  // namespace engine

#endif
