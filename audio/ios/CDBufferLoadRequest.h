#ifndef AUDIO_IOS_CDBUFFERLOADREQUEST_H
#define AUDIO_IOS_CDBUFFERLOADREQUEST_H

#include <string>

namespace audio {
namespace ios {

// One file to load into the buffer of a sound id.
class CDBufferLoadRequest {
public:
    CDBufferLoadRequest(int soundId, const std::string& filePath) : filePath_(filePath), soundId_(soundId) {}

    const std::string& filePath() const { return filePath_; }
    int soundId() const { return soundId_; }

private:
    std::string filePath_;
    int soundId_;
};

}  // namespace ios
}  // namespace audio

#endif
