#ifndef ENGINE_ACTIONS_CCFADETO_H
#define ENGINE_ACTIONS_CCFADETO_H

#include "actions/CCActionInterval.h"

namespace engine {

// Fades the node to an opacity. Nodes without colour and opacity are left alone.
class CCFadeTo : public CCActionInterval {
public:
    CCFadeTo();

    static CCFadeTo* create(float duration, unsigned char opacity);
    bool initWithDuration(float duration, unsigned char opacity);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    unsigned char m_toOpacity;
    unsigned char m_fromOpacity;
};

}  // namespace engine

#endif
