#ifndef ENGINE_ACTIONS_CCEASEELASTICOUT_H
#define ENGINE_ACTIONS_CCEASEELASTICOUT_H

#include "actions/CCEaseElastic.h"

namespace engine {

// Overshoots the end and settles on it with shrinking swings.
class CCEaseElasticOut : public CCEaseElastic {
public:
    static CCEaseElasticOut* create(CCActionInterval* action, float period);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
