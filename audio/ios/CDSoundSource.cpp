#include "ios/CDSoundSource.h"

#include <AL/alc.h>

#include "ios/CDSoundEngine.h"
#include "support/CCNotificationCenter.h"

namespace audio {
namespace ios {

CDSoundSource::CDSoundSource(ALuint sourceId, int sourceIndex, CDSoundEngine* soundEngine)
    : sourceId_(sourceId), sourceIndex_(sourceIndex), engine_(soundEngine) {
    engine_->retain();
    preMuteGain_ = engine_->sourceGain(sourceIndex_);
}

CDSoundSource::~CDSoundSource() {
    engine_->soundSourcePreRelease(this);
    engine_->release();
}

float CDSoundSource::sourceFloat(ALenum parameter) {
    ALfloat value = 0.0f;
    alGetSourcef(sourceId_, parameter, &value);
    lastError_ = alGetError();
    return value;
}

void CDSoundSource::setSourceFloat(ALenum parameter, float value) {
    alSourcef(sourceId_, parameter, value);
    lastError_ = alGetError();
}

bool CDSoundSource::noErrorAfter() {
    lastError_ = alGetError();
    return lastError_ == AL_NO_ERROR;
}

float CDSoundSource::pitch() { return sourceFloat(AL_PITCH); }

void CDSoundSource::setPitch(float pitchValue) { setSourceFloat(AL_PITCH, pitchValue); }

float CDSoundSource::gain() { return mute_ ? preMuteGain_ : engine_->sourceGain(sourceIndex_); }

void CDSoundSource::setGain(float gainValue) {
    if (mute_) {
        preMuteGain_ = gainValue;
        return;
    }
    engine_->setSourceGain(sourceIndex_, gainValue);
    lastError_ = alGetError();
}

float CDSoundSource::pan() {
    ALfloat x = 0.0f, y = 0.0f, z = 0.0f;
    alGetSource3f(sourceId_, AL_POSITION, &x, &y, &z);
    lastError_ = alGetError();
    return x;
}

void CDSoundSource::setPan(float panValue) {
    alSource3f(sourceId_, AL_POSITION, panValue, 0.0f, 0.0f);
    lastError_ = alGetError();
}

bool CDSoundSource::looping() {
    ALint value = AL_FALSE;
    alGetSourcei(sourceId_, AL_LOOPING, &value);
    lastError_ = alGetError();
    return value == AL_TRUE;
}

void CDSoundSource::setLooping(bool loopingValue) {
    alSourcei(sourceId_, AL_LOOPING, loopingValue ? AL_TRUE : AL_FALSE);
    lastError_ = alGetError();
}

bool CDSoundSource::isPlaying() {
    ALint state = AL_STOPPED;
    alGetSourcei(sourceId_, AL_SOURCE_STATE, &state);
    lastError_ = alGetError();
    return state == AL_PLAYING;
}

bool CDSoundSource::play() {
    if (!enabled_) return false;
    alSourcePlay(sourceId_);
    if (noErrorAfter()) return true;
    if (!alcGetCurrentContext())
        engine::CCNotificationCenter::sharedNotificationCenter()->postNotification(kCDN_BadAlContext);
    return false;
}

bool CDSoundSource::pause() {
    alSourcePause(sourceId_);
    return noErrorAfter();
}

bool CDSoundSource::stop() {
    alSourceStop(sourceId_);
    return noErrorAfter();
}

bool CDSoundSource::rewind() {
    alSourceRewind(sourceId_);
    return noErrorAfter();
}

void CDSoundSource::setSoundId(int soundId) { engine_->soundSourceAttachToBuffer(this, soundId); }

float CDSoundSource::durationInSeconds() { return engine_->bufferDurationInSeconds(soundId_); }

void CDSoundSource::setMute(bool muteValue) {
    if (muteValue == mute_) return;
    if (muteValue) {
        preMuteGain_ = gain();
        setGain(0.0f);
        mute_ = true;
    } else {
        mute_ = false;
        setGain(preMuteGain_);
    }
}

void CDSoundSource::setEnabled(bool enabledValue) {
    if (enabledValue == enabled_) return;
    enabled_ = enabledValue;
    if (!enabledValue) stop();
}

}  // namespace ios
}  // namespace audio
