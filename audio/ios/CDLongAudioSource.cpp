#include "ios/CDLongAudioSource.h"

#include "ios/CDAudioManager.h"
#include "ios/CDUtilities.h"

namespace audio {
namespace ios {

CDLongAudioSource::CDLongAudioSource() {}

CDLongAudioSource::~CDLongAudioSource() {}

void CDLongAudioSource::load(const std::string& filePath) {
    if (state_ == 1 && filePath == audioSourceFilePath_) {
        pause();
        rewind();
        return;
    }
    audioSourcePlayer_.reset();
    audioSourceFilePath_ = filePath;
    audioSourcePlayer_ =
        AVAudioPlayer::playerWithContentsOfURL(CDUtilities::fullPathFromRelativePath(filePath), nullptr);
    if (audioSourcePlayer_) {
        audioSourcePlayer_->prepareToPlay();
        audioSourcePlayer_->setDelegate(this);
        if (delegate_) delegate_->cdAudioSourceFileDidChange(this);
        // A muted source stays silent with its new file.
        audioSourcePlayer_->setVolume(mute_ ? 0.0f : volume_);
        audioSourcePlayer_->setNumberOfLoops(numberOfLoops_);
    }
    state_ = 1;
}

void CDLongAudioSource::play() {
    if (!enabled_) return;
    systemPaused_ = false;
    paused_ = false;
    if (audioSourcePlayer_) audioSourcePlayer_->play();
}

void CDLongAudioSource::stop() {
    paused_ = false;
    if (audioSourcePlayer_) audioSourcePlayer_->stop();
}

void CDLongAudioSource::pause() {
    paused_ = true;
    if (audioSourcePlayer_) audioSourcePlayer_->pause();
}

void CDLongAudioSource::rewind() {
    paused_ = false;
    if (audioSourcePlayer_) audioSourcePlayer_->setCurrentTime(0.0);
}

void CDLongAudioSource::resume() {
    paused_ = false;
    if (audioSourcePlayer_) audioSourcePlayer_->play();
}

bool CDLongAudioSource::isPlaying() { return state_ == 1 && audioSourcePlayer_ && audioSourcePlayer_->isPlaying(); }

void CDLongAudioSource::setVolume(float newVolume) {
    volume_ = newVolume;
    if (state_ == 1 && !mute_ && audioSourcePlayer_) audioSourcePlayer_->setVolume(volume_);
}

void CDLongAudioSource::setNumberOfLoops(int loopCount) {
    if (audioSourcePlayer_) audioSourcePlayer_->setNumberOfLoops(loopCount);
    numberOfLoops_ = loopCount;
}

void CDLongAudioSource::setMute(bool muteValue) {
    if (muteValue == mute_) return;
    if (audioSourcePlayer_) audioSourcePlayer_->setVolume(muteValue ? 0.0f : volume_);
    mute_ = muteValue;
}

void CDLongAudioSource::setEnabled(bool enabledValue) {
    if (enabledValue == enabled_) return;
    enabled_ = enabledValue;
    if (!enabledValue) {
        pause();
        rewind();
    }
}

void CDLongAudioSource::audioPlayerDidFinishPlaying(AVAudioPlayer*, bool) {
    if (delegate_) delegate_->cdAudioSourceDidFinishPlaying(this);
}

void CDLongAudioSource::audioPlayerBeginInterruption(AVAudioPlayer*) {}

void CDLongAudioSource::audioPlayerEndInterruption(AVAudioPlayer* player) {
    if (!backgroundMusic_ || CDAudioManager::sharedManager()->willPlayBackgroundMusic()) player->play();
}

}  // namespace ios
}  // namespace audio
