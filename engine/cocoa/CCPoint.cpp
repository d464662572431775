#include "cocoa/CCPoint.h"

#include <cfloat>
#include <cmath>

namespace engine {

const CCPoint CCPointZero = CCPoint(0, 0);

bool CCPoint::equals(const CCPoint& target) const {
    return std::fabs(x - target.x) < FLT_EPSILON && std::fabs(y - target.y) < FLT_EPSILON;
}

bool CCPoint::fuzzyEquals(const CCPoint& target, float variance) const {
    return x - variance <= target.x && target.x <= x + variance && y - variance <= target.y && target.y <= y + variance;
}

CCPoint CCPoint::rotateByAngle(const CCPoint& pivot, float angle) const {
    float dx = x - pivot.x;
    float dy = y - pivot.y;
    float c = std::cos(angle);
    float s = std::sin(angle);
    return pivot + CCPoint(c * dx - s * dy, s * dx + c * dy);
}

}  // namespace engine
