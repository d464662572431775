#include "ios/CDAsynchBufferLoader.h"

#include "ios/CDSoundEngine.h"
#include "support/CCNotificationCenter.h"

namespace audio {
namespace ios {

CDAsynchBufferLoader::CDAsynchBufferLoader(const std::vector<CDBufferLoadRequest>& loadRequests,
                                           CDSoundEngine* soundEngine)
    : loadRequests_(loadRequests), soundEngine_(soundEngine) {}

void CDAsynchBufferLoader::main() {
    NSOperation::main();
    soundEngine_->setAsynchLoadProgress(0.0f);
    if (!loadRequests_.empty()) {
        const float increment = 1.0f / static_cast<float>(loadRequests_.size());
        for (const CDBufferLoadRequest& request : loadRequests_) {
            soundEngine_->loadBuffer(request.soundId(), request.filePath());
            soundEngine_->setAsynchLoadProgress(soundEngine_->asynchLoadProgress() + increment);
        }
    }
    soundEngine_->setAsynchLoadProgress(1.0f);
    engine::CCNotificationCenter::sharedNotificationCenter()->postNotification(kCDN_AsynchLoadComplete);
}

}  // namespace ios
}  // namespace audio
