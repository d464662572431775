#ifndef ENGINE_ACTIONS_CCROTATETO_H
#define ENGINE_ACTIONS_CCROTATETO_H

#include "actions/CCActionInterval.h"

namespace engine {

// Turns the node to an angle in degrees, the short way round.
class CCRotateTo : public CCActionInterval {
public:
    CCRotateTo();

    static CCRotateTo* create(float duration, float angle);
    virtual bool initWithDuration(float duration, float angleX, float angleY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_fDstAngleX;
    float m_fStartAngleX;
    float m_fDiffAngleX;
    float m_fDstAngleY;
    float m_fStartAngleY;
    float m_fDiffAngleY;
};

}  // namespace engine

#endif
