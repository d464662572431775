#ifndef AUDIO_IOS_CDLONGAUDIOSOURCEFADER_H
#define AUDIO_IOS_CDLONGAUDIOSOURCEFADER_H

#include "ios/CDLongAudioSource.h"
#include "ios/CDPropertyModifier.h"

namespace audio {
namespace ios {

// Fades a long audio source's volume; stopping pauses it.
class CDLongAudioSourceFader : public CDPropertyModifier {
public:
    CDLongAudioSourceFader(CDLongAudioSource* target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal) {}

    float getTargetProperty() override;
    const std::type_info& allowableType() const override { return typeid(CDLongAudioSource); }

protected:
    void setTargetProperty(float value) override;
    void stopTarget() override;

private:
    CDLongAudioSource* typedTarget() const { return static_cast<CDLongAudioSource*>(target()); }
};

}  // namespace ios
}  // namespace audio

#endif
