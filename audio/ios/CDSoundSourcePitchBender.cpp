#include "ios/CDSoundSourcePitchBender.h"

namespace audio {
namespace ios {

void CDSoundSourcePitchBender::setTargetProperty(float value) { typedTarget()->setPitch(value); }

float CDSoundSourcePitchBender::getTargetProperty() { return typedTarget()->pitch(); }

void CDSoundSourcePitchBender::stopTarget() { typedTarget()->stop(); }

}  // namespace ios
}  // namespace audio
