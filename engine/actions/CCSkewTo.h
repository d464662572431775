#ifndef ENGINE_ACTIONS_CCSKEWTO_H
#define ENGINE_ACTIONS_CCSKEWTO_H

#include "actions/CCActionInterval.h"

namespace engine {

// Skews the node to angles in degrees.
class CCSkewTo : public CCActionInterval {
public:
    CCSkewTo();

    static CCSkewTo* create(float duration, float skewX, float skewY);
    virtual bool initWithDuration(float duration, float skewX, float skewY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_fStartSkewX;
    float m_fStartSkewY;
    float m_fEndSkewX;
    float m_fEndSkewY;
    float m_fDeltaX;
    float m_fDeltaY;
};

}  // namespace engine

#endif
