#include "ios/CDSoundSourceFader.h"

namespace audio {
namespace ios {

void CDSoundSourceFader::setTargetProperty(float value) { typedTarget()->setGain(value); }

float CDSoundSourceFader::getTargetProperty() { return typedTarget()->gain(); }

void CDSoundSourceFader::stopTarget() { typedTarget()->stop(); }

}  // namespace ios
}  // namespace audio
