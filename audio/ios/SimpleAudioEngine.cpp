#include "ios/SimpleAudioEngine.h"

#include <mutex>

#include "ios/CDAudioManager.h"
#include "ios/CDBufferManager.h"
#include "ios/CDSoundSource.h"

namespace audio {
namespace ios {

namespace {

std::mutex s_instanceLock;
SimpleAudioEngine* s_sharedEngine = nullptr;
CDAudioManager* s_audioManager = nullptr;
CDSoundEngine* s_soundEngine = nullptr;
CDBufferManager* s_bufferManager = nullptr;

const int kEffectsGroup = 0;

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    std::lock_guard<std::mutex> lock(s_instanceLock);
    if (!s_sharedEngine) s_sharedEngine = new SimpleAudioEngine();
    return s_sharedEngine;
}

void SimpleAudioEngine::end() {
    s_audioManager = nullptr;
    CDAudioManager::end();
    CC_SAFE_RELEASE_NULL(s_bufferManager);
    CC_SAFE_RELEASE_NULL(s_sharedEngine);
}

SimpleAudioEngine::SimpleAudioEngine() {
    s_audioManager = CDAudioManager::sharedManager();
    s_soundEngine = s_audioManager->soundEngine();
    s_bufferManager = new CDBufferManager(s_soundEngine);
}

SimpleAudioEngine::~SimpleAudioEngine() {
    s_audioManager = nullptr;
    s_soundEngine = nullptr;
    s_bufferManager = nullptr;
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& filePath) {
    s_audioManager->preloadBackgroundMusic(filePath);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath) {
    s_audioManager->playBackgroundMusic(filePath, true);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop) {
    s_audioManager->playBackgroundMusic(filePath, loop);
}

void SimpleAudioEngine::stopBackgroundMusic() { s_audioManager->stopBackgroundMusic(); }

void SimpleAudioEngine::pauseBackgroundMusic() { s_audioManager->pauseBackgroundMusic(); }

void SimpleAudioEngine::resumeBackgroundMusic() { s_audioManager->resumeBackgroundMusic(); }

void SimpleAudioEngine::rewindBackgroundMusic() { s_audioManager->rewindBackgroundMusic(); }

bool SimpleAudioEngine::isBackgroundMusicPlaying() { return s_audioManager->isBackgroundMusicPlaying(); }

bool SimpleAudioEngine::willPlayBackgroundMusic() { return s_audioManager->willPlayBackgroundMusic(); }

ALuint SimpleAudioEngine::playEffect(const std::string& filePath, bool loop) {
    return playEffect(filePath, loop, 1.0f, 0.0f, 1.0f);
}

ALuint SimpleAudioEngine::playEffect(const std::string& filePath, bool loop, float pitch, float pan, float gain) {
    const int soundId = s_bufferManager->bufferForFile(filePath, true);
    if (soundId == -1) return CD_MUTE;
    return s_soundEngine->playSound(soundId, kEffectsGroup, pitch, pan, gain, loop);
}

void SimpleAudioEngine::stopEffect(ALuint soundId) { s_soundEngine->stopSound(soundId); }

void SimpleAudioEngine::pauseEffect(ALuint soundId) { s_soundEngine->pauseSound(soundId); }

void SimpleAudioEngine::resumeEffect(ALuint soundId) { s_soundEngine->resumeSound(soundId); }

void SimpleAudioEngine::stopAllEffects() { s_soundEngine->stopAllSounds(); }

void SimpleAudioEngine::pauseAllEffects() { s_soundEngine->pauseAllSounds(); }

void SimpleAudioEngine::resumeAllEffects() { s_soundEngine->resumeAllSounds(); }

void SimpleAudioEngine::preloadEffect(const std::string& filePath) { s_bufferManager->bufferForFile(filePath, true); }

void SimpleAudioEngine::unloadEffect(const std::string& filePath) { s_bufferManager->releaseBufferForFile(filePath); }

CDSoundSource* SimpleAudioEngine::soundSourceForFile(const std::string& filePath) {
    const int soundId = s_bufferManager->bufferForFile(filePath, true);
    if (soundId == -1) return nullptr;
    return s_soundEngine->soundSourceForSound(soundId, kEffectsGroup);
}

void SimpleAudioEngine::setMute(bool muteValue) {
    if (muteValue == mute_) return;
    mute_ = muteValue;
    s_audioManager->setMute(muteValue);
}

void SimpleAudioEngine::setEnabled(bool enabledValue) {
    if (enabledValue == enabled_) return;
    enabled_ = enabledValue;
    s_audioManager->setEnabled(enabledValue);
}

float SimpleAudioEngine::backgroundMusicVolume() { return s_audioManager->backgroundMusic()->volume(); }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) { s_audioManager->backgroundMusic()->setVolume(volume); }

float SimpleAudioEngine::effectsVolume() { return s_soundEngine->masterGain(); }

void SimpleAudioEngine::setEffectsVolume(float volume) { s_soundEngine->setMasterGain(volume); }

}  // namespace ios
}  // namespace audio
