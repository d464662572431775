#ifndef AUDIO_IOS_CDAUDIOMANAGER_H
#define AUDIO_IOS_CDAUDIOMANAGER_H

#include <string>

#include "Audio/AVAudioSession.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCObject.h"
#include "ios/CDAudioInterruptProtocol.h"
#include "ios/CDLongAudioSource.h"
#include "ios/CDSoundEngine.h"

namespace audio {
namespace ios {

// Posted (object null) when the shared manager has been created.
extern const char* const kCDN_AudioManagerInitialised;

// The application notifications the manager follows once setResignBehavior asks it to; whoever
// forwards the application's life cycle posts them on the engine's notification centre.
extern const char* const UIApplicationWillResignActiveNotification;
extern const char* const UIApplicationDidBecomeActiveNotification;
extern const char* const UIApplicationWillTerminateNotification;

typedef void (engine::CCObject::*SEL_CDCompletion)();

// Owner of all sound: the audio-session category and whether music may play, by mode; the
// sound engine for effects; two long audio sources for music (channel 0 is the background
// music); interruptions; and the mute and enable switches of everything it owns.
class CDAudioManager : public engine::CCObject,
                       public CDLongAudioSourceDelegate,
                       public CDAudioInterruptProtocol,
                       public AVAudioSessionDelegate {
public:
    enum Mode {
        kModeFxOnly = 0,
        kModeFxPlusMusic = 1,
        kModeFxPlusMusicIfNoOtherAudio = 2,
        kModeMediaPlayback = 3,
        kModePlayAndRecord = 4,
    };
    enum ResignBehavior { kResignDoNothing = 0, kResignStopPlay = 1, kResignStop = 2 };
    enum State { kStateUninitialised = 0, kStateInitialising = 1, kStateInitialised = 2 };
    enum Channel { kChannelBackgroundMusic = 0, kChannelSecondary = 1 };

    static CDAudioManager* sharedManager();
    static int sharedManagerState();
    // The mode for the next creation of the shared manager.
    static void configure(int mode);
    static void end();

    void setMode(int mode);
    bool audioSessionSetActive(bool active);
    bool audioSessionSetCategory(const std::string& category);
    bool isOtherAudioPlaying();
    bool isDeviceMuted();

    CDLongAudioSource* audioSourceForChannel(int channel);
    CDLongAudioSource* audioSourceLoad(const std::string& filePath, int channel);
    void preloadBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void rewindBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();

    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

    void setBackgroundMusicCompletionListener(engine::CCObject* listener, SEL_CDCompletion selector);
    void cdAudioSourceDidFinishPlaying(CDLongAudioSource* source) override;
    void setResignBehavior(int resignBehavior, bool autoHandle);

    void beginInterruption() override;
    void endInterruption() override;
    void audioSessionInterrupted();
    void audioSessionResumed();
    void badAlContextHandler(engine::CCObject* notificationObject);

    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationWillTerminate();

    CDSoundEngine* soundEngine() const { return soundEngine_; }
    CDLongAudioSource* backgroundMusic() const { return backgroundMusic_; }
    bool willPlayBackgroundMusic() const { return willPlayBackgroundMusic_; }
    const std::string& audioSessionCategory() const { return audioSessionCategory_; }
    int mode() const { return mode_; }

private:
    // Only the shared accessor makes a manager.
    explicit CDAudioManager(int mode);
    virtual ~CDAudioManager();

    void willResignActiveNotification(engine::CCObject*) { applicationWillResignActive(); }
    void didBecomeActiveNotification(engine::CCObject*) { applicationDidBecomeActive(); }
    void willTerminateNotification(engine::CCObject*) { applicationWillTerminate(); }
    CDLongAudioSource* channel(unsigned int index) const;

    CDSoundEngine* soundEngine_ = nullptr;
    CDLongAudioSource* backgroundMusic_ = nullptr;
    engine::CCArray* audioSourceChannels_ = nullptr;
    std::string audioSessionCategory_;
    int mode_ = kModeFxPlusMusicIfNoOtherAudio;
    SEL_CDCompletion backgroundMusicCompletionSelector_ = nullptr;
    engine::CCObject* backgroundMusicCompletionListener_ = nullptr;
    bool willPlayBackgroundMusic_ = false;
    bool mute_ = false;
    bool resigned_ = false;
    bool interrupted_ = false;
    bool audioSessionActive_ = false;
    bool enabled_ = true;
    bool isObservingAppEvents_ = false;
    int resignBehavior_ = kResignDoNothing;
};

}  // namespace ios
}  // namespace audio

#endif
