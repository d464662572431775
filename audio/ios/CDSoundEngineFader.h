#ifndef AUDIO_IOS_CDSOUNDENGINEFADER_H
#define AUDIO_IOS_CDSOUNDENGINEFADER_H

#include "ios/CDSoundEngine.h"
#include "ios/CDPropertyModifier.h"

namespace audio {
namespace ios {

// Fades the sound engine's master gain; stopping stops every sound.
class CDSoundEngineFader : public CDPropertyModifier {
public:
    CDSoundEngineFader(CDSoundEngine* target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal) {}

    float getTargetProperty() override;
    const std::type_info& allowableType() const override { return typeid(CDSoundEngine); }

protected:
    void setTargetProperty(float value) override;
    void stopTarget() override;

private:
    CDSoundEngine* typedTarget() const { return static_cast<CDSoundEngine*>(target()); }
};

}  // namespace ios
}  // namespace audio

#endif
