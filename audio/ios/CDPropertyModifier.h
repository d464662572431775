#ifndef AUDIO_IOS_CDPROPERTYMODIFIER_H
#define AUDIO_IOS_CDPROPERTYMODIFIER_H

#include <typeinfo>

#include "cocoa/CCObject.h"
#include "ios/CDFloatInterpolator.h"

namespace audio {
namespace ios {

// Drives one float property of its target from the start to the end value as the caller steps
// modify from 0 to 1; it changes nothing by itself. Subclasses name the property.
class CDPropertyModifier : public engine::CCObject {
public:
    CDPropertyModifier(engine::CCObject* target, int interpolationType, float startVal, float endVal);
    virtual ~CDPropertyModifier();

    // Below 1 sets the value on the curve; from 1 on sets the end value and, when asked, stops
    // the target.
    void modify(float t);

    float startValue() const { return startValue_; }
    void setStartValue(float startValue);
    float endValue() const { return endValue_; }
    void setEndValue(float endValue);
    int interpolationType() const { return interpolator_.interpolationType(); }
    void setInterpolationType(int type) { interpolator_.setInterpolationType(type); }
    bool stopTargetWhenComplete() const { return stopTargetWhenComplete_; }
    void setStopTargetWhenComplete(bool stop) { stopTargetWhenComplete_ = stop; }
    engine::CCObject* target() const { return target_; }

    // The driven property as the target has it now.
    virtual float getTargetProperty() { return 0.0f; }
    // The class a target should have.
    virtual const std::type_info& allowableType() const { return typeid(engine::CCObject); }

protected:
    virtual void setTargetProperty(float) {}
    virtual void stopTarget() {}

private:
    CDFloatInterpolator interpolator_;
    float startValue_ = 0.0f;
    float endValue_ = 0.0f;
    engine::CCObject* target_ = nullptr;
    bool stopTargetWhenComplete_ = false;
};

}  // namespace ios
}  // namespace audio

#endif
