#include "ios/CDBufferManager.h"

#include "ios/CDSoundEngine.h"

namespace audio {
namespace ios {

CDBufferManager::CDBufferManager(CDSoundEngine* soundEngine) : soundEngine_(soundEngine) {}

int CDBufferManager::bufferForFile(const std::string& filePath, bool create) {
    const auto found = loadedBuffers_.find(filePath);
    if (found != loadedBuffers_.end()) return found->second;
    if (!create) return -1;
    int soundId = nextBufferId_;
    if (freedBuffers_.empty()) {
        ++nextBufferId_;
    } else {
        soundId = freedBuffers_.back();
        freedBuffers_.pop_back();
    }
    if (!soundEngine_->loadBuffer(soundId, filePath)) {
        freedBuffers_.push_back(soundId);
        return -1;
    }
    loadedBuffers_[filePath] = soundId;
    return soundId;
}

void CDBufferManager::releaseBufferForFile(const std::string& filePath) {
    const int soundId = bufferForFile(filePath, false);
    if (soundId == -1) return;
    soundEngine_->unloadBuffer(soundId);
    loadedBuffers_.erase(filePath);
    freedBuffers_.push_back(soundId);
}

}  // namespace ios
}  // namespace audio
