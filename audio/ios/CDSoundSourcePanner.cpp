#include "ios/CDSoundSourcePanner.h"

namespace audio {
namespace ios {

void CDSoundSourcePanner::setTargetProperty(float value) { typedTarget()->setPan(value); }

float CDSoundSourcePanner::getTargetProperty() { return typedTarget()->pan(); }

void CDSoundSourcePanner::stopTarget() { typedTarget()->stop(); }

}  // namespace ios
}  // namespace audio
