#include "ios/CDFloatInterpolator.h"

#include <cmath>

namespace audio {
namespace ios {

CDFloatInterpolator::CDFloatInterpolator(int type, float startVal, float endVal)
    : start_(startVal), end_(endVal), interpolationType_(type) {}

float CDFloatInterpolator::interpolate(float t) const {
    if (t >= 1.0f) return end_;
    const float range = end_ - start_;
    switch (interpolationType_) {
        case kCDInterpolationLinear:
            return start_ + range * t;
        case kCDInterpolationSCurve:
            return start_ + range * static_cast<float>(static_cast<double>(t) * t * (3.0 - 2.0 * t));
        case kCDInterpolationExponential:
            if (end_ <= start_) return start_ + range * (1.0f - std::pow(2.0f, -10.0f * t));
            return start_ + range * (t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)) - 0.001f);
        default:
            return 0.0f;
    }
}

}  // namespace ios
}  // namespace audio
