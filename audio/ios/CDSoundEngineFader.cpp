#include "ios/CDSoundEngineFader.h"

namespace audio {
namespace ios {

void CDSoundEngineFader::setTargetProperty(float value) { typedTarget()->setMasterGain(value); }

float CDSoundEngineFader::getTargetProperty() { return typedTarget()->masterGain(); }

void CDSoundEngineFader::stopTarget() { typedTarget()->stopAllSounds(); }

}  // namespace ios
}  // namespace audio
