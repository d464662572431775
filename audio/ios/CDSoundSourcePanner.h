#ifndef AUDIO_IOS_CDSOUNDSOURCEPANNER_H
#define AUDIO_IOS_CDSOUNDSOURCEPANNER_H

#include "ios/CDSoundSource.h"
#include "ios/CDPropertyModifier.h"

namespace audio {
namespace ios {

// Moves a sound source's pan; stopping stops the source.
class CDSoundSourcePanner : public CDPropertyModifier {
public:
    CDSoundSourcePanner(CDSoundSource* target, int interpolationType, float startVal, float endVal)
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
