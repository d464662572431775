#ifndef ENGINE_ACTIONS_CCEASEELASTICINOUT_H
#define ENGINE_ACTIONS_CCEASEELASTICINOUT_H

#include "actions/CCEaseElastic.h"

namespace engine {

// Elastic at both ends.
class CCEaseElasticInOut : public CCEaseElastic {
public:
    static CCEaseElasticInOut* create(CCActionInterval* action, float period);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
};

}  // namespace engine

#endif
