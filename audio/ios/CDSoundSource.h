#ifndef AUDIO_IOS_CDSOUNDSOURCE_H
#define AUDIO_IOS_CDSOUNDSOURCE_H

#include <AL/al.h>

#include "cocoa/CCObject.h"
#include "ios/CDAudioInterruptProtocol.h"

namespace audio {
namespace ios {

class CDSoundEngine;

// One OpenAL source of the sound engine, held for as long as this object lives, playing the
// buffer of its sound id. Every setter and transport call keeps the OpenAL error in lastError.
class CDSoundSource : public engine::CCObject, public CDAudioTransportProtocol, public CDAudioInterruptProtocol {
public:
    // Keeps a reference on the engine, so the source it holds stays valid.
    CDSoundSource(ALuint sourceId, int sourceIndex, CDSoundEngine* soundEngine);
    virtual ~CDSoundSource();

    float pitch();
    void setPitch(float pitchValue);
    // While muted the gain set is kept for unmuting.
    float gain();
    void setGain(float gainValue);
    float pan();
    void setPan(float panValue);
    bool looping();
    void setLooping(bool loopingValue);
    bool isPlaying();

    bool play() override;
    bool pause() override;
    bool stop() override;
    bool rewind() override;

    int soundId() const { return soundId_; }
    void setSoundId(int soundId);
    float durationInSeconds();
    ALenum lastError() const { return lastError_; }
    ALuint sourceId() const { return sourceId_; }

    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

private:
    friend class CDSoundEngine;

    float sourceFloat(ALenum parameter);
    void setSourceFloat(ALenum parameter, float value);
    bool noErrorAfter();

    ALenum lastError_ = AL_NO_ERROR;
    ALuint sourceId_;
    int sourceIndex_;
    CDSoundEngine* engine_;
    int soundId_ = 0;
    float preMuteGain_ = 1.0f;
    bool enabled_ = true;
    bool mute_ = false;
};

}  // namespace ios
}  // namespace audio

#endif
