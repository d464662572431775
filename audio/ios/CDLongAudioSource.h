#ifndef AUDIO_IOS_CDLONGAUDIOSOURCE_H
#define AUDIO_IOS_CDLONGAUDIOSOURCE_H

#include <memory>
#include <string>

#include "Audio/AVAudioPlayer.h"
#include "cocoa/CCObject.h"
#include "ios/CDAudioInterruptProtocol.h"

namespace audio {
namespace ios {

class CDLongAudioSource;

// Told when a long audio source has played to its end and when it loaded another file.
class CDLongAudioSourceDelegate {
public:
    virtual void cdAudioSourceDidFinishPlaying(CDLongAudioSource*) {}
    virtual void cdAudioSourceFileDidChange(CDLongAudioSource*) {}

protected:
    ~CDLongAudioSourceDelegate() {}
};

// A music file played through the system audio player.
class CDLongAudioSource : public engine::CCObject, public AVAudioPlayerDelegate, public CDAudioInterruptProtocol {
public:
    CDLongAudioSource();
    virtual ~CDLongAudioSource();

    // Loading the file already loaded pauses and rewinds it instead.
    void load(const std::string& filePath);
    void play();
    void stop();
    void pause();
    void rewind();
    void resume();
    bool isPlaying();

    float volume() const { return volume_; }
    void setVolume(float newVolume);
    int numberOfLoops() const { return numberOfLoops_; }
    void setNumberOfLoops(int loopCount);

    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

    AVAudioPlayer* audioSourcePlayer() const { return audioSourcePlayer_.get(); }
    const std::string& audioSourceFilePath() const { return audioSourceFilePath_; }
    CDLongAudioSourceDelegate* delegate() const { return delegate_; }
    void setDelegate(CDLongAudioSourceDelegate* delegate) { delegate_ = delegate; }
    bool backgroundMusic() const { return backgroundMusic_; }
    void setBackgroundMusic(bool isBackgroundMusic) { backgroundMusic_ = isBackgroundMusic; }
    bool paused() const { return paused_; }
    bool systemPaused() const { return systemPaused_; }
    void setSystemPaused(bool isSystemPaused) { systemPaused_ = isSystemPaused; }
    // 0 until the first load, 1 after it (also when the file could not be opened).
    int state() const { return state_; }

    void audioPlayerDidFinishPlaying(AVAudioPlayer* player, bool successfully) override;
    void audioPlayerBeginInterruption(AVAudioPlayer* player) override;
    void audioPlayerEndInterruption(AVAudioPlayer* player) override;

private:
    std::unique_ptr<AVAudioPlayer> audioSourcePlayer_;
    std::string audioSourceFilePath_;
    int numberOfLoops_ = 0;
    float volume_ = 1.0f;
    CDLongAudioSourceDelegate* delegate_ = nullptr;
    bool mute_ = false;
    bool enabled_ = true;
    bool backgroundMusic_ = false;
    bool paused_ = false;
    bool systemPaused_ = false;
    int state_ = 0;
};

}  // namespace ios
}  // namespace audio

#endif
