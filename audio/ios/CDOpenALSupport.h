#ifndef AUDIO_IOS_CDOPENALSUPPORT_H
#define AUDIO_IOS_CDOPENALSUPPORT_H

#include <AL/al.h>

#include <string>
#include <vector>

namespace audio {
namespace ios {

// Decoded sample data ready for alBufferData.
struct CDAudioData {
    std::vector<unsigned char> bytes;
    ALenum format = 0;
    ALsizei size = 0;
    ALsizei frequency = 0;
};

// Decodes a sound file: "wav" (any case) or no extension is read as stored 8 or 16-bit
// little-endian PCM of one or two channels; any other extension is converted to 16-bit PCM.
// False, with no data, when the file cannot be read that way.
bool CDGetOpenALAudioData(const std::string& path, CDAudioData* out);

}  // namespace ios
}  // namespace audio

#endif
