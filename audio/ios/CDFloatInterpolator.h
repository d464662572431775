#ifndef AUDIO_IOS_CDFLOATINTERPOLATOR_H
#define AUDIO_IOS_CDFLOATINTERPOLATOR_H

namespace audio {
namespace ios {

enum tCDInterpolationType {
    kCDInterpolationLinear = 0,
    kCDInterpolationSCurve = 1,
    kCDInterpolationExponential = 2,
};

// A value between start and end along a curve, for t from 0 to 1.
class CDFloatInterpolator {
public:
    CDFloatInterpolator(int type = kCDInterpolationLinear, float startVal = 0.0f, float endVal = 0.0f);

    // End for t >= 1; 0 for an unknown type.
    float interpolate(float t) const;

    float start() const { return start_; }
    void setStart(float value) { start_ = value; }
    float end() const { return end_; }
    void setEnd(float value) { end_ = value; }
    int interpolationType() const { return interpolationType_; }
    void setInterpolationType(int type) { interpolationType_ = type; }

private:
    float start_;
    float end_;
    int interpolationType_;
};

}  // namespace ios
}  // namespace audio

#endif
