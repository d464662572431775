#ifndef AUDIO_IOS_CDSOUNDSOURCEPITCHBENDER_H
#define AUDIO_IOS_CDSOUNDSOURCEPITCHBENDER_H

#include "ios/CDSoundSource.h"
#include "ios/CDPropertyModifier.h"

namespace audio {
namespace ios {

// Bends a sound source's pitch; stopping stops the source.
class CDSoundSourcePitchBender : public CDPropertyModifier {
public:
    CDSoundSourcePitchBender(CDSoundSource* target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal) {}

    float getTargetProperty() override;
    const std::type_info& allowableType() const override { return typeid(CDSoundSource); }

protected:
    void setTargetProperty(float value) override;
    void stopTarget() override;

private:
    CDSoundSource* typedTarget() const { return static_cast<CDSoundSource*>(target()); }
};

}  // namespace ios
}  // namespace audio

#endif
