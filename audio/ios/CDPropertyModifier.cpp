#include "ios/CDPropertyModifier.h"

namespace audio {
namespace ios {

CDPropertyModifier::CDPropertyModifier(engine::CCObject* target, int interpolationType, float startVal, float endVal)
    : interpolator_(interpolationType, startVal, endVal), startValue_(startVal), endValue_(endVal), target_(target) {
    CC_SAFE_RETAIN(target_);
}

CDPropertyModifier::~CDPropertyModifier() { CC_SAFE_RELEASE(target_); }

void CDPropertyModifier::modify(float t) {
    if (t < 1.0f) {
        setTargetProperty(interpolator_.interpolate(t));
        return;
    }
    setTargetProperty(endValue_);
    if (stopTargetWhenComplete_) stopTarget();
}

void CDPropertyModifier::setStartValue(float startValue) {
    startValue_ = startValue;
    interpolator_.setStart(startValue);
}

void CDPropertyModifier::setEndValue(float endValue) {
    endValue_ = endValue;
    interpolator_.setEnd(endValue);
}

}  // namespace ios
}  // namespace audio
