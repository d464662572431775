#ifndef ENGINE_ACTIONS_CCROTATEBY_H
#define ENGINE_ACTIONS_CCROTATEBY_H

#include "actions/CCActionInterval.h"

namespace engine {

// Turns the node by an angle in degrees.
class CCRotateBy : public CCActionInterval {
public:
    CCRotateBy();

    static CCRotateBy* create(float duration, float angle);
    static CCRotateBy* create(float duration, float angleX, float angleY);
    bool initWithDuration(float duration, float angleX, float angleY);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    float m_fAngleX;
    float m_fStartAngleX;
    float m_fAngleY;
    float m_fStartAngleY;
};

}  // namespace engine

#endif
