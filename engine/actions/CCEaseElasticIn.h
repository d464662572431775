#ifndef ENGINE_ACTIONS_CCEASEELASTICIN_H
#define ENGINE_ACTIONS_CCEASEELASTICIN_H

#include "actions/CCEaseElastic.h"

namespace engine {

// Swings with growing amplitude before it reaches the start of the motion.
class CCEaseElasticIn : public CCEaseElastic {
public:
    static CCEaseElasticIn* create(CCActionInterval* action, float period);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
