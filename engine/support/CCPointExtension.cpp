#include "support/CCPointExtension.h"

#include <cmath>
#include <utility>

namespace engine {

float ccpLength(const CCPoint& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float ccpDistance(const CCPoint& v1, const CCPoint& v2) { return ccpLength(v1 - v2); }

CCPoint ccpNormalize(const CCPoint& v) {
    float length = ccpLength(v);
    if (length == 0.0f) {
        return CCPoint(1.0f, 0.0f);
    }
    return v / length;
}

float ccpToAngle(const CCPoint& v) { return std::atan2(v.y, v.x); }

CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha) { return a * (1.0f - alpha) + b * alpha; }

float clampf(float value, float min_inclusive, float max_inclusive) {
    if (min_inclusive > max_inclusive) {
        std::swap(min_inclusive, max_inclusive);
    }
    if (value < min_inclusive) {
        return min_inclusive;
    }
    return value < max_inclusive ? value : max_inclusive;
}

CCPoint ccpClamp(const CCPoint& p, const CCPoint& min_inclusive, const CCPoint& max_inclusive) {
    return CCPoint(clampf(p.x, min_inclusive.x, max_inclusive.x), clampf(p.y, min_inclusive.y, max_inclusive.y));
}

CCPoint ccpFromSize(const CCSize& s) { return CCPoint(s.width, s.height); }

CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle) { return v.rotateByAngle(pivot, angle); }

bool ccpLineIntersect(const CCPoint& A, const CCPoint& B, const CCPoint& C, const CCPoint& D, float* S, float* T) {
    if ((A.x == B.x && A.y == B.y) || (C.x == D.x && C.y == D.y)) {
        return false;
    }
    const float BAx = B.x - A.x;
    const float BAy = B.y - A.y;
    const float DCx = D.x - C.x;
    const float DCy = D.y - C.y;
    const float ACx = A.x - C.x;
    const float ACy = A.y - C.y;

    const float denom = DCy * BAx - DCx * BAy;
    *S = DCx * ACy - DCy * ACx;
    *T = BAx * ACy - BAy * ACx;

    if (denom == 0) {
        return *S == 0 || *T == 0;
    }
    *S = *S / denom;
    *T = *T / denom;
    return true;
}

}  // namespace engine
