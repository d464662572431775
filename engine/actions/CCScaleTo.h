#ifndef ENGINE_ACTIONS_CCSCALETO_H
#define ENGINE_ACTIONS_CCSCALETO_H

#include "actions/CCActionInterval.h"

namespace engine {

// Scales the node to a scale.
class CCScaleTo : public CCActionInterval {
public:
    CCScaleTo();

    static CCScaleTo* create(float duration, float scale);
    static CCScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_fStartScaleX;
    float m_fStartScaleY;
    float m_fEndScaleX;
    float m_fEndScaleY;
    float m_fDeltaX;
    float m_fDeltaY;
};

}  // namespace engine

#endif
