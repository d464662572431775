#ifndef AUDIO_IOS_SIMPLEAUDIOENGINE_H
#define AUDIO_IOS_SIMPLEAUDIOENGINE_H

#include <AL/al.h>

#include <string>

#include "cocoa/CCObject.h"
#include "ios/CDAudioInterruptProtocol.h"

namespace audio {
namespace ios {

class CDSoundSource;

// The platform singleton behind the game's sound calls: music goes to the audio manager,
// effects through the buffer manager to the sound engine, always on source group 0.
class SimpleAudioEngine : public engine::CCObject, public CDAudioInterruptProtocol {
public:
    static SimpleAudioEngine* sharedEngine();
    // Tears down the audio manager, the buffer manager and the instance; a later use builds
    // everything again.
    static void end();

    void preloadBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying();
    bool willPlayBackgroundMusic();

    // The OpenAL source that plays it, CD_MUTE when the file does not load, or another failure
    // value of the sound engine.
    ALuint playEffect(const std::string& filePath, bool loop);
    ALuint playEffect(const std::string& filePath, bool loop, float pitch, float pan, float gain);
    void stopEffect(ALuint soundId);
    void pauseEffect(ALuint soundId);
    void resumeEffect(ALuint soundId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& filePath);
    void unloadEffect(const std::string& filePath);
    // Null when the file cannot be loaded.
    CDSoundSource* soundSourceForFile(const std::string& filePath);

    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;
    float backgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float effectsVolume();
    void setEffectsVolume(float volume);

private:
    // Only the shared accessor makes one.
    SimpleAudioEngine();
    virtual ~SimpleAudioEngine();

    bool mute_ = false;
    bool enabled_ = true;
};

}  // namespace ios
}  // namespace audio

#endif
