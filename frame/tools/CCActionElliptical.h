#pragma once

#include <cstdint>

#include "actions/CCActionInterval.h"
#include "cocoa/CCGeometry.h"

namespace engine {

// An ellipse for CCActionElliptical. Angles are fractions of a turn: 0 the left end, 0.25 the top
// (farthest), 0.5 the right end, 0.75 the bottom (nearest).
struct CCEllipseConfig {
    CCPoint centre;
    float rx;
    float ry;
    float startAngle;
    float frontScale;
    float middleScale;
    uint8_t firstAlpha;   // at the front (bottom)
    uint8_t secondAlpha;  // at the back (top)
};

class CCActionElliptical;
typedef void (CCObject::*SEL_EllipticalUpdate)(CCActionElliptical* action, float angle);

// Moves its target along an ellipse, scaled and faded by its height on it: nearest largest and
// most opaque. Listeners hear every step and the action's end.
class CCActionElliptical : public CCActionInterval {
public:
    static CCActionElliptical* create(float duration, const CCEllipseConfig& config, float speed, bool clockwise);
    bool init(float duration, const CCEllipseConfig& config, float speed, bool clockwise);
    ~CCActionElliptical() override;

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;

    void setUpdateListener(CCObject* target, SEL_EllipticalUpdate callback);
    // Called with the argument when the action goes; the argument is retained until then.
    void setFinishListener(CCObject* target, SEL_CallFuncO callback, CCObject* argument);

    void setClockwise(bool clockwise) { m_bClockwise = clockwise; }
    bool isClockwise() const { return m_bClockwise; }
    void setSpeed(float speed) { m_fSpeed = speed; }
    float getSpeed() const { return m_fSpeed; }
    float getAngle() const { return m_fAngle; }
    // A new duration; the elapsed time starts again.
    void setDuration(float duration);
    // The angle of a point on the ellipse.
    float angleForPoint(const CCPoint& point) const;

private:
    CCEllipseConfig m_config{};
    bool m_bClockwise = true;
    CCObject* m_pUpdateTarget = nullptr;
    SEL_EllipticalUpdate m_pfnUpdate = nullptr;
    CCObject* m_pFinishTarget = nullptr;
    SEL_CallFuncO m_pfnFinish = nullptr;
    CCObject* m_pFinishArgument = nullptr;
    float m_fScaleBase = 0;
    float m_fScaleSlope = 0;
    float m_fAngle = 0;
    float m_fSpeed = 0;
};

}  // namespace engine
