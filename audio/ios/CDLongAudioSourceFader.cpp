#include "ios/CDLongAudioSourceFader.h"

namespace audio {
namespace ios {

void CDLongAudioSourceFader::setTargetProperty(float value) { typedTarget()->setVolume(value); }

float CDLongAudioSourceFader::getTargetProperty() { return typedTarget()->volume(); }

void CDLongAudioSourceFader::stopTarget() { typedTarget()->pause(); }

}  // namespace ios
}  // namespace audio
