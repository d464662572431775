#ifndef AUDIO_IOS_CDASYNCHBUFFERLOADER_H
#define AUDIO_IOS_CDASYNCHBUFFERLOADER_H

#include <vector>

#include "Foundation/NSOperationQueue.h"
#include "ios/CDBufferLoadRequest.h"

namespace audio {
namespace ios {

class CDSoundEngine;

// Loads the requested files one after the other on an operation-queue thread, advancing the
// engine's load progress, and posts kCDN_AsynchLoadComplete at the end. The engine waits for
// its loads before it goes, so the loader needs no reference of its own on it.
class CDAsynchBufferLoader : public NSOperation {
public:
    CDAsynchBufferLoader(const std::vector<CDBufferLoadRequest>& loadRequests, CDSoundEngine* soundEngine);
    void main() override;

private:
    std::vector<CDBufferLoadRequest> loadRequests_;
    CDSoundEngine* soundEngine_;
};

}  // namespace ios
}  // namespace audio

#endif
