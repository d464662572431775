#include "Audio/AVAudioSession.h"

#include <algorithm>

const char* const AVAudioSessionCategoryAmbient = "AVAudioSessionCategoryAmbient";
const char* const AVAudioSessionCategorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
const char* const AVAudioSessionCategoryPlayback = "AVAudioSessionCategoryPlayback";
const char* const AVAudioSessionCategoryPlayAndRecord = "AVAudioSessionCategoryPlayAndRecord";

namespace {

const char* const kKnownCategories[] = {AVAudioSessionCategoryAmbient, AVAudioSessionCategorySoloAmbient,
                                        AVAudioSessionCategoryPlayback, AVAudioSessionCategoryPlayAndRecord};

void setError(std::string* error, const char* text) {
    if (error) *error = text;
}

}  // namespace

// The session lives as long as the process, as the system's does: players are destroyed by the
// exit handlers and static objects of the code that owns them, in whatever order those were made,
// and each leaves the session as it goes.
AVAudioSession& AVAudioSession::sharedInstance() {
    static AVAudioSession* const session = new AVAudioSession();
    return *session;
}

bool AVAudioSession::setCategory(const std::string& category, std::string* error) {
    const auto known = std::find(std::begin(kKnownCategories), std::end(kKnownCategories), category);
    if (known == std::end(kKnownCategories)) {
        setError(error, "unknown audio session category");
        return false;
    }
    category_ = category;
    return true;
}

bool AVAudioSession::setActive(bool active, std::string* error) {
    if (active && failingActivations_ > 0) {
        --failingActivations_;
        setError(error, "audio session activation refused");
        return false;
    }
    active_ = active;
    return true;
}

void AVAudioSession::addClient(AVAudioSessionClient* client) {
    std::lock_guard<std::mutex> lock(clientsMutex_);
    clients_.push_back(client);
}

void AVAudioSession::removeClient(AVAudioSessionClient* client) {
    std::lock_guard<std::mutex> lock(clientsMutex_);
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

std::vector<AVAudioSessionClient*> AVAudioSession::clientsSnapshot() {
    std::lock_guard<std::mutex> lock(clientsMutex_);
    return clients_;
}

void AVAudioSession::beginInterruption() {
    if (interrupted_) return;
    interrupted_ = true;
    active_ = false;
    for (AVAudioSessionClient* client : clientsSnapshot()) client->sessionInterruptionBegan();
    if (delegate_) delegate_->beginInterruption();
}

void AVAudioSession::endInterruption() {
    if (!interrupted_) return;
    interrupted_ = false;
    if (delegate_) delegate_->endInterruption();
    for (AVAudioSessionClient* client : clientsSnapshot()) client->sessionInterruptionEnded();
}

void AVAudioSession::reset() {
    delegate_ = nullptr;
    category_.clear();
    active_ = false;
    otherAudioIsPlaying_ = false;
    audioRoute_ = "Speaker";
    interrupted_ = false;
    failingActivations_ = 0;
}
