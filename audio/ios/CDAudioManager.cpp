#include "ios/CDAudioManager.h"

#include <AL/alc.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "support/CCNotificationCenter.h"

namespace audio {
namespace ios {

const char* const kCDN_AudioManagerInitialised = "kCDN_AudioManagerInitialised";
const char* const UIApplicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
const char* const UIApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
const char* const UIApplicationWillTerminateNotification = "UIApplicationWillTerminateNotification";

namespace {

const int kActivationRetries = 10;
const std::chrono::milliseconds kActivationRetryDelay(500);

std::recursive_mutex s_managerLock;
CDAudioManager* s_sharedManager = nullptr;
int s_sharedManagerState = CDAudioManager::kStateUninitialised;
bool s_configured = false;
int s_configuredMode = CDAudioManager::kModeFxPlusMusicIfNoOtherAudio;

engine::CCNotificationCenter* notifications() { return engine::CCNotificationCenter::sharedNotificationCenter(); }

}  // namespace

CDAudioManager* CDAudioManager::sharedManager() {
    std::lock_guard<std::recursive_mutex> lock(s_managerLock);
    if (!s_sharedManager) {
        s_sharedManager = new CDAudioManager(s_configured ? s_configuredMode : kModeFxPlusMusicIfNoOtherAudio);
        s_sharedManagerState = kStateInitialised;
        notifications()->postNotification(kCDN_AudioManagerInitialised);
    }
    return s_sharedManager;
}

int CDAudioManager::sharedManagerState() { return s_sharedManagerState; }

void CDAudioManager::configure(int mode) {
    s_configuredMode = mode;
    s_configured = true;
}

void CDAudioManager::end() {
    std::lock_guard<std::recursive_mutex> lock(s_managerLock);
    CC_SAFE_RELEASE_NULL(s_sharedManager);
}

CDAudioManager::CDAudioManager(int mode) {
    AVAudioSession::sharedInstance().setDelegate(this);
    mode_ = mode;
    setMode(mode);
    soundEngine_ = new CDSoundEngine();
    audioSourceChannels_ = new engine::CCArray();
    audioSourceChannels_->init();
    CDLongAudioSource* music = new CDLongAudioSource();
    music->setBackgroundMusic(true);
    audioSourceChannels_->addObject(music);
    music->release();
    CDLongAudioSource* secondary = new CDLongAudioSource();
    audioSourceChannels_->addObject(secondary);
    secondary->release();
    backgroundMusic_ = music;
    backgroundMusic_->setDelegate(this);
    notifications()->addObserver(this, callfuncO_selector(CDAudioManager::badAlContextHandler), kCDN_BadAlContext,
                                 nullptr);
}

CDAudioManager::~CDAudioManager() {
    stopBackgroundMusic();
    soundEngine_->release();
    notifications()->removeAllObservers(this);
    audioSessionSetActive(false);
    // The session outlives the manager: it must not call back into it.
    if (AVAudioSession::sharedInstance().delegate() == this) AVAudioSession::sharedInstance().setDelegate(nullptr);
    audioSourceChannels_->release();
}

void CDAudioManager::setMode(int mode) {
    mode_ = mode;
    switch (mode) {
        case kModeFxOnly:
            audioSessionCategory_ = AVAudioSessionCategoryAmbient;
            willPlayBackgroundMusic_ = false;
            break;
        case kModeFxPlusMusic:
            audioSessionCategory_ = AVAudioSessionCategorySoloAmbient;
            willPlayBackgroundMusic_ = true;
            break;
        case kModeMediaPlayback:
            audioSessionCategory_ = AVAudioSessionCategoryPlayback;
            willPlayBackgroundMusic_ = true;
            break;
        case kModePlayAndRecord:
            audioSessionCategory_ = AVAudioSessionCategoryPlayAndRecord;
            willPlayBackgroundMusic_ = true;
            break;
        default:
            if (isOtherAudioPlaying()) {
                audioSessionCategory_ = AVAudioSessionCategoryAmbient;
                willPlayBackgroundMusic_ = false;
            } else {
                audioSessionCategory_ = AVAudioSessionCategorySoloAmbient;
                willPlayBackgroundMusic_ = true;
            }
            break;
    }
    audioSessionSetCategory(audioSessionCategory_);
}

bool CDAudioManager::audioSessionSetActive(bool active) {
    if (!AVAudioSession::sharedInstance().setActive(active, nullptr)) return false;
    audioSessionActive_ = active;
    return true;
}

bool CDAudioManager::audioSessionSetCategory(const std::string& category) {
    return AVAudioSession::sharedInstance().setCategory(category, nullptr);
}

bool CDAudioManager::isOtherAudioPlaying() { return AVAudioSession::sharedInstance().otherAudioIsPlaying(); }

bool CDAudioManager::isDeviceMuted() { return AVAudioSession::sharedInstance().audioRoute().empty(); }

CDLongAudioSource* CDAudioManager::channel(unsigned int index) const {
    return static_cast<CDLongAudioSource*>(audioSourceChannels_->objectAtIndex(index));
}

CDLongAudioSource* CDAudioManager::audioSourceForChannel(int channelIndex) {
    return channel(static_cast<unsigned int>(channelIndex));
}

CDLongAudioSource* CDAudioManager::audioSourceLoad(const std::string& filePath, int channelIndex) {
    CDLongAudioSource* source = audioSourceForChannel(channelIndex);
    source->load(filePath);
    return source;
}

void CDAudioManager::preloadBackgroundMusic(const std::string& filePath) { backgroundMusic_->load(filePath); }

void CDAudioManager::playBackgroundMusic(const std::string& filePath, bool loop) {
    backgroundMusic_->load(filePath);
    backgroundMusic_->setNumberOfLoops(loop ? -1 : 0);
    if (willPlayBackgroundMusic_ && !mute_) backgroundMusic_->play();
}

void CDAudioManager::stopBackgroundMusic() { backgroundMusic_->stop(); }

void CDAudioManager::pauseBackgroundMusic() { backgroundMusic_->pause(); }

void CDAudioManager::rewindBackgroundMusic() { backgroundMusic_->rewind(); }

void CDAudioManager::resumeBackgroundMusic() {
    if (willPlayBackgroundMusic_ && !mute_ && backgroundMusic_->paused()) backgroundMusic_->resume();
}

bool CDAudioManager::isBackgroundMusicPlaying() { return backgroundMusic_->isPlaying(); }

void CDAudioManager::setMute(bool muteValue) {
    if (muteValue == mute_) return;
    mute_ = muteValue;
    soundEngine_->setMute(muteValue);
    for (unsigned int i = 0; i < audioSourceChannels_->count(); ++i) channel(i)->setMute(muteValue);
}

void CDAudioManager::setEnabled(bool enabledValue) {
    if (enabledValue == enabled_) return;
    enabled_ = enabledValue;
    soundEngine_->setEnabled(enabledValue);
    for (unsigned int i = 0; i < audioSourceChannels_->count(); ++i) channel(i)->setEnabled(enabledValue);
}

void CDAudioManager::setBackgroundMusicCompletionListener(engine::CCObject* listener, SEL_CDCompletion selector) {
    backgroundMusicCompletionListener_ = listener;
    backgroundMusicCompletionSelector_ = selector;
}

void CDAudioManager::cdAudioSourceDidFinishPlaying(CDLongAudioSource*) {
    if (backgroundMusicCompletionSelector_ && backgroundMusicCompletionListener_)
        (backgroundMusicCompletionListener_->*backgroundMusicCompletionSelector_)();
}

void CDAudioManager::setResignBehavior(int resignBehavior, bool autoHandle) {
    if (autoHandle && !isObservingAppEvents_) {
        notifications()->addObserver(this, callfuncO_selector(CDAudioManager::willResignActiveNotification),
                                     UIApplicationWillResignActiveNotification, nullptr);
        notifications()->addObserver(this, callfuncO_selector(CDAudioManager::didBecomeActiveNotification),
                                     UIApplicationDidBecomeActiveNotification, nullptr);
        notifications()->addObserver(this, callfuncO_selector(CDAudioManager::willTerminateNotification),
                                     UIApplicationWillTerminateNotification, nullptr);
        isObservingAppEvents_ = true;
    }
    resignBehavior_ = resignBehavior;
}

void CDAudioManager::beginInterruption() { audioSessionInterrupted(); }

void CDAudioManager::endInterruption() { audioSessionResumed(); }

void CDAudioManager::audioSessionInterrupted() {
    if (interrupted_) return;
    interrupted_ = true;
    audioSessionSetActive(false);
    if (alcGetCurrentContext()) {
        alcMakeContextCurrent(nullptr);
        alGetError();
    }
}

void CDAudioManager::audioSessionResumed() {
    if (!interrupted_) return;
    interrupted_ = false;
    bool active = audioSessionSetActive(true);
    for (int retry = 0; !active && retry < kActivationRetries; ++retry) {
        std::this_thread::sleep_for(kActivationRetryDelay);
        active = audioSessionSetActive(true);
    }
    if (!alcGetCurrentContext()) {
        alcMakeContextCurrent(soundEngine_->openALContext());
        alGetError();
    }
}

void CDAudioManager::badAlContextHandler(engine::CCObject*) {
    if (interrupted_ && !alcGetCurrentContext()) audioSessionResumed();
}

void CDAudioManager::applicationWillResignActive() {
    resigned_ = true;
    audioSessionSetCategory(AVAudioSessionCategoryAmbient);
    for (unsigned int i = 0; i < audioSourceChannels_->count(); ++i) {
        CDLongAudioSource* source = channel(i);
        if (resignBehavior_ == kResignStopPlay) source->setSystemPaused(source->isPlaying());
        if (resignBehavior_ == kResignStopPlay || resignBehavior_ == kResignStop) source->stop();
    }
}

void CDAudioManager::applicationDidBecomeActive() {
    if (!resigned_) return;
    resigned_ = false;
    setMode(mode_);
    if (resignBehavior_ != kResignStopPlay || !willPlayBackgroundMusic_) return;
    for (unsigned int i = 0; i < audioSourceChannels_->count(); ++i) {
        CDLongAudioSource* source = channel(i);
        if (source->systemPaused()) {
            source->resume();
            source->setSystemPaused(false);
        }
    }
}

void CDAudioManager::applicationWillTerminate() { stopBackgroundMusic(); }

}  // namespace ios
}  // namespace audio
