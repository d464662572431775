#ifndef ENGINE_COCOA_CCPOINT_H
#define ENGINE_COCOA_CCPOINT_H

#include "cocoa/CCSize.h"

namespace engine {

class CCPoint {
public:
    float x;
    float y;

    constexpr CCPoint() : x(0), y(0) {}
    constexpr CCPoint(float fx, float fy) : x(fx), y(fy) {}
    constexpr CCPoint(const CCSize& size) : x(size.width), y(size.height) {}

    CCPoint operator+(const CCPoint& right) const { return CCPoint(x + right.x, y + right.y); }
    CCPoint operator-(const CCPoint& right) const { return CCPoint(x - right.x, y - right.y); }
    CCPoint operator*(float a) const { return CCPoint(x * a, y * a); }
    CCPoint operator/(float a) const { return CCPoint(x / a, y / a); }

    bool equals(const CCPoint& target) const;
    bool fuzzyEquals(const CCPoint& target, float variance) const;
    // Counter-clockwise rotation by angle radians about pivot.
    CCPoint rotateByAngle(const CCPoint& pivot, float angle) const;
};

extern const CCPoint CCPointZero;

}  // namespace engine

#endif
