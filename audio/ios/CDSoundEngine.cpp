#include "ios/CDSoundEngine.h"

#include <algorithm>

#include "Audio/OpenALDevice.h"
#include "Foundation/NSOperationQueue.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "ios/CDAsynchBufferLoader.h"
#include "ios/CDOpenALSupport.h"
#include "ios/CDSoundSource.h"
#include "ios/CDUtilities.h"
#include "support/CCNotificationCenter.h"

namespace audio {
namespace ios {

const char* const kCDN_BadAlContext = "kCDN_BadAlContext";
const char* const kCDN_AsynchLoadComplete = "kCDN_AsynchLoadComplete";

namespace {

const float kDefaultMixerSampleRate = 44100.0f;

float s_mixerSampleRate = kDefaultMixerSampleRate;
bool s_mixerRateConfigured = false;

typedef ALvoid(AL_APIENTRY* MixerOutputRateFunction)(const ALdouble value);

MixerOutputRateFunction mixerOutputRateFunction() {
    static const MixerOutputRateFunction function =
        reinterpret_cast<MixerOutputRateFunction>(alcGetProcAddress(nullptr, "alcMacOSXMixerOutputRate"));
    return function;
}

bool sourceIsPlaying(ALuint sourceId) {
    ALint state = AL_STOPPED;
    alGetSourcei(sourceId, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void stopWhenPlaying(ALuint sourceId) {
    if (sourceIsPlaying(sourceId)) alSourceStop(sourceId);
}

float bytesToSecondsFactor(ALenum format) {
    switch (format) {
        case AL_FORMAT_MONO8:
            return 1.0f;
        case AL_FORMAT_MONO16:
        case AL_FORMAT_STEREO8:
            return 0.5f;
        case AL_FORMAT_STEREO16:
            return 0.25f;
        default:
            return 0.0f;
    }
}

}  // namespace

void CDSoundEngine::setMixerSampleRate(float sampleRate) {
    s_mixerSampleRate = sampleRate;
    s_mixerRateConfigured = true;
}

CDSoundEngine::CDSoundEngine() {
    bufferTotal_ = CD_BUFFERS_START;
    buffers_.resize(static_cast<size_t>(bufferTotal_));
    if (!initOpenAL()) {
        functioning_ = false;
        return;
    }
    const int allSources = sourceTotal_;
    setUpSourceGroups(&allSources, 1);
    functioning_ = true;
    preMuteGain_ = masterGain();
    mute_ = false;
    enabled_ = true;
    testGetGain();
}

CDSoundEngine::~CDSoundEngine() {
    loadQueue_.reset();
    stopAllSounds();
    sourceGroups_.clear();
    for (int i = 0; i < sourceTotal_; ++i) {
        alSourcei(sources_[i].sourceId, AL_BUFFER, 0);
        alDeleteSources(1, &sources_[i].sourceId);
    }
    for (CDBufferInfo& buffer : buffers_) alDeleteBuffers(1, &buffer.bufferId);
    if (context_) OpenALDevice::shared().releaseContext();
}

bool CDSoundEngine::initOpenAL() {
    context_ = nullptr;
    if (!s_mixerRateConfigured) setMixerSampleRate(kDefaultMixerSampleRate);
    if (MixerOutputRateFunction setRate = mixerOutputRateFunction()) setRate(s_mixerSampleRate);
    context_ = OpenALDevice::shared().acquireContext();
    if (!context_) return false;
    {
        alcMakeContextCurrent(context_);
        generateBuffers(0, bufferTotal_ - 1);
        generateSources();
    }
    alGetError();
    return true;
}

void CDSoundEngine::generateBuffers(int first, int last) {
    for (int i = first; i <= last; ++i) {
        alGenBuffers(1, &buffers_[i].bufferId);
        buffers_[i].bufferState = alGetError() == AL_NO_ERROR ? CD_BS_EMPTY : CD_BS_FAILED;
    }
}

void CDSoundEngine::generateSources() {
    sourceTotal_ = 0;
    for (int i = 0; i < CD_SOURCE_LIMIT; ++i) {
        alGenSources(1, &sources_[i].sourceId);
        if (alGetError() != AL_NO_ERROR) return;
        alSourcei(sources_[i].sourceId, AL_BUFFER, 0);
        if (alGetError() != AL_NO_ERROR) return;
        ++sourceTotal_;
    }
}

void CDSoundEngine::testGetGain() {
    if (sourceTotal_ == 0) return;
    const ALuint source = sources_[0].sourceId;
    alSourcef(source, AL_GAIN, 0.0f);
    alSourcef(source, AL_GAIN, 0.7f);
    ALfloat readBack = 0.0f;
    alGetSourcef(source, AL_GAIN, &readBack);
    getGainWorks_ = readBack == 0.7f;
}

void CDSoundEngine::defineSourceGroups(engine::CCArray* sourceGroupDefinitions) {
    std::vector<int> definitions;
    engine::CCObject* element = nullptr;
    CCARRAY_FOREACH(sourceGroupDefinitions, element) {
        engine::CCInteger* number = dynamic_cast<engine::CCInteger*>(element);
        definitions.push_back(number ? number->getValue() : 0);
    }
    defineSourceGroups(definitions.data(), static_cast<int>(definitions.size()));
}

void CDSoundEngine::defineSourceGroups(const int* definitions, int total) { redefineSourceGroups(definitions, total); }

void CDSoundEngine::redefineSourceGroups(const int* definitions, int total) {
    if (!sourceGroups_.empty()) {
        stopAllSounds();
        sourceGroups_.clear();
    }
    setUpSourceGroups(definitions, total);
}

// Groups take consecutive sources of the table; sizes past the sources there are cut short.
void CDSoundEngine::setUpSourceGroups(const int* definitions, int total) {
    sourceGroups_.assign(static_cast<size_t>(total > 0 ? total : 0), CDSourceGroup());
    sourceGroupTotal_ = static_cast<int>(sourceGroups_.size());
    int nextSource = 0;
    for (CDSourceGroup& group : sourceGroups_) {
        const int wanted = *definitions++;
        const int size = std::max(0, std::min(wanted, sourceTotal_ - nextSource));
        group.totalSources = size;
        for (int i = 0; i < size; ++i) group.sourceStatuses.push_back((nextSource++) << 1);
    }
}

bool CDSoundEngine::validSourceGroup(int sourceGroupId) const {
    return sourceGroupId >= 0 && sourceGroupId < sourceGroupTotal_;
}

int CDSoundEngine::sourceIndexForSourceGroup(int sourceGroupId) {
    if (!validSourceGroup(sourceGroupId)) return -1;
    CDSourceGroup& group = sourceGroups_[sourceGroupId];
    for (int step = 0; step < group.totalSources; ++step) {
        group.currentIndex = (group.startIndex + step) % group.totalSources;
        const int status = group.sourceStatuses[group.currentIndex];
        if (status & 1) continue;
        const int sourceIndex = status >> 1;
        if (group.nonInterruptible && sourceIsPlaying(sources_[sourceIndex].sourceId)) continue;
        group.startIndex = (group.currentIndex + 1) % group.totalSources;
        return sourceIndex;
    }
    return -1;
}

bool CDSoundEngine::isLoadedBuffer(int soundId) const {
    return soundId >= 0 && soundId < bufferTotal_ && buffers_[soundId].bufferState == CD_BS_LOADED;
}

bool CDSoundEngine::validateBufferId(int soundId) { return isLoadedBuffer(soundId); }

bool CDSoundEngine::loadBuffer(int soundId, const std::string& filePath) {
    if (filePath.empty()) return false;
    CDAudioData data;
    const bool decoded = CDGetOpenALAudioData(CDUtilities::fullPathFromRelativePath(filePath), &data);
    return loadBufferFromData(soundId, decoded ? data.bytes.data() : nullptr, data.format, data.size, data.frequency);
}

void CDSoundEngine::resizeBuffers(int increment) {
    const int first = bufferTotal_;
    buffers_.resize(static_cast<size_t>(bufferTotal_ + increment));
    bufferTotal_ += increment;
    generateBuffers(first, bufferTotal_ - 1);
}

bool CDSoundEngine::loadBufferFromData(int soundId, ALvoid* soundData, ALenum format, ALsizei size, ALsizei freq) {
    std::lock_guard<std::mutex> lock(bufferLoadMutex_);
    if (!functioning_ || soundId < 0) return false;
    if (soundId >= bufferTotal_)
        resizeBuffers(((soundId - bufferTotal_) / CD_BUFFERS_INCREMENT + 1) * CD_BUFFERS_INCREMENT);
    CDBufferInfo& buffer = buffers_[soundId];
    if (!soundData) {
        buffer.bufferState = CD_BS_FAILED;
        return false;
    }
    if (buffer.bufferState != CD_BS_EMPTY && !unloadBuffer(soundId)) return false;
    alGetError();
    alBufferData(buffer.bufferId, format, soundData, size, freq);
    lastErrorCode_ = alGetError();
    if (lastErrorCode_ != AL_NO_ERROR) {
        buffer.bufferState = CD_BS_FAILED;
        return false;
    }
    buffer.format = format;
    buffer.sizeInBytes = size;
    buffer.frequencyInHertz = freq;
    buffer.bufferState = CD_BS_LOADED;
    return true;
}

void CDSoundEngine::loadBuffersAsynchronously(const std::vector<CDBufferLoadRequest>& loadRequests) {
    std::lock_guard<std::mutex> lock(engineMutex_);
    setAsynchLoadProgress(0.0f);
    if (!loadQueue_) loadQueue_.reset(new NSOperationQueue());
    loadQueue_->addOperation(std::make_shared<CDAsynchBufferLoader>(loadRequests, this));
}

void CDSoundEngine::waitForAsynchronousLoads() {
    std::lock_guard<std::mutex> lock(engineMutex_);
    if (loadQueue_) loadQueue_->waitUntilAllOperationsAreFinished();
}

bool CDSoundEngine::unloadBuffer(int soundId) {
    if (soundId < 0 || soundId >= bufferTotal_) return false;
    CDBufferInfo& buffer = buffers_[soundId];
    for (int i = 0; i < sourceTotal_; ++i) {
        if (sources_[i].attachedBufferId != buffer.bufferId) continue;
        alSourceStop(sources_[i].sourceId);
        alSourcei(sources_[i].sourceId, AL_BUFFER, 0);
        if (alGetError() == AL_NO_ERROR) sources_[i].attachedBufferId = 0;
    }
    alGetError();
    alDeleteBuffers(1, &buffer.bufferId);
    const ALenum deleteError = alGetError();
    alGenBuffers(1, &buffer.bufferId);
    const ALenum generateError = alGetError();
    const bool ok = deleteError == AL_NO_ERROR && generateError == AL_NO_ERROR;
    buffer.bufferState = ok ? CD_BS_EMPTY : CD_BS_FAILED;
    return ok;
}

float CDSoundEngine::bufferDurationInSeconds(int soundId) {
    if (!validateBufferId(soundId)) return -1.0f;
    const CDBufferInfo& buffer = buffers_[soundId];
    return bytesToSecondsFactor(buffer.format) * static_cast<float>(buffer.sizeInBytes) /
           static_cast<float>(buffer.frequencyInHertz);
}

ALsizei CDSoundEngine::bufferSizeInBytes(int soundId) {
    return validateBufferId(soundId) ? buffers_[soundId].sizeInBytes : -1;
}

ALsizei CDSoundEngine::bufferFrequencyInHertz(int soundId) {
    return validateBufferId(soundId) ? buffers_[soundId].frequencyInHertz : -1;
}

bool CDSoundEngine::startedWithoutError(ALuint sourceId) {
    alSourcePlay(sourceId);
    lastErrorCode_ = alGetError();
    if (lastErrorCode_ == AL_NO_ERROR) return true;
    if (!alcGetCurrentContext())
        engine::CCNotificationCenter::sharedNotificationCenter()->postNotification(kCDN_BadAlContext);
    return false;
}

ALuint CDSoundEngine::playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop) {
    if (!enabled_ || !functioning_ || !isLoadedBuffer(soundId)) return CD_MUTE;
    if (!validSourceGroup(sourceGroupId)) return CD_NO_SOURCE;
    if (sourceGroups_[sourceGroupId].blocked) return CD_MUTE;
    const int sourceIndex = sourceIndexForSourceGroup(sourceGroupId);
    if (sourceIndex < 0) return CD_NO_SOURCE;
    const ALuint sourceId = sources_[sourceIndex].sourceId;
    const ALuint bufferId = buffers_[soundId].bufferId;
    alGetError();
    stopWhenPlaying(sourceId);
    alSourcei(sourceId, AL_BUFFER, static_cast<ALint>(bufferId));
    alSourcef(sourceId, AL_PITCH, pitch);
    alSourcei(sourceId, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    setSourceGain(sourceIndex, gain);
    alSource3f(sourceId, AL_POSITION, pan, 0.0f, 0.0f);
    alGetError();
    if (!startedWithoutError(sourceId)) return CD_NO_SOURCE;
    sources_[sourceIndex].attachedBufferId = bufferId;
    return sourceId;
}

CDSoundSource* CDSoundEngine::soundSourceForSound(int soundId, int sourceGroupId) {
    if (!functioning_) return nullptr;
    const int sourceIndex = sourceIndexForSourceGroup(sourceGroupId);
    if (sourceIndex < 0) return nullptr;
    CDSoundSource* soundSource = new CDSoundSource(sources_[sourceIndex].sourceId, sourceIndex, this);
    lockSource(sourceIndex, true);
    if (!soundSourceAttachToBuffer(soundSource, soundId)) {
        soundSource->release();
        return nullptr;
    }
    soundSource->setPitch(1.0f);
    soundSource->setPan(0.0f);
    soundSource->setGain(1.0f);
    soundSource->setLooping(false);
    soundSource->autorelease();
    return soundSource;
}

void CDSoundEngine::lockSource(int sourceIndex, bool lock) {
    for (CDSourceGroup& group : sourceGroups_) {
        for (int& status : group.sourceStatuses) {
            if ((status >> 1) == sourceIndex) status = lock ? (status | 1) : (status & ~1);
        }
    }
}

bool CDSoundEngine::soundSourceAttachToBuffer(CDSoundSource* soundSource, int soundId) {
    if (soundId < 0 || soundId >= bufferTotal_) return false;
    const ALuint sourceId = soundSource->sourceId_;
    const ALuint bufferId = buffers_[soundId].bufferId;
    alGetError();
    stopWhenPlaying(sourceId);
    alSourcei(sourceId, AL_BUFFER, static_cast<ALint>(bufferId));
    soundSource->lastError_ = alGetError();
    if (soundSource->lastError_ != AL_NO_ERROR) return false;
    sources_[soundSource->sourceIndex_].attachedBufferId = bufferId;
    soundSource->soundId_ = soundId;
    return true;
}

void CDSoundEngine::soundSourcePreRelease(CDSoundSource* soundSource) { lockSource(soundSource->sourceIndex_, false); }

void CDSoundEngine::stopSound(ALuint sourceId) {
    if (!functioning_) return;
    alSourceStop(sourceId);
    alGetError();
}

void CDSoundEngine::pauseSound(ALuint sourceId) {
    if (!functioning_) return;
    alSourcePause(sourceId);
    alGetError();
}

void CDSoundEngine::resumeSound(ALuint sourceId) {
    if (!functioning_) return;
    ALint state = AL_STOPPED;
    alGetSourcei(sourceId, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(sourceId);
    alGetError();
}

void CDSoundEngine::stopAllSounds() {
    for (int i = 0; i < sourceTotal_; ++i) alSourceStop(sources_[i].sourceId);
    alGetError();
}

void CDSoundEngine::pauseAllSounds() {
    for (int i = 0; i < sourceTotal_; ++i) pauseSound(sources_[i].sourceId);
}

void CDSoundEngine::resumeAllSounds() {
    for (int i = 0; i < sourceTotal_; ++i) resumeSound(sources_[i].sourceId);
}

void CDSoundEngine::stopSourceGroup(int sourceGroupId) {
    if (!functioning_ || !validSourceGroup(sourceGroupId)) return;
    for (int status : sourceGroups_[sourceGroupId].sourceStatuses) alSourceStop(sources_[status >> 1].sourceId);
    alGetError();
}

void CDSoundEngine::setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible) {
    if (validSourceGroup(sourceGroupId)) sourceGroups_[sourceGroupId].nonInterruptible = isNonInterruptible;
}

void CDSoundEngine::setSourceGroupEnabled(int sourceGroupId, bool enabledValue) {
    if (!validSourceGroup(sourceGroupId)) return;
    sourceGroups_[sourceGroupId].blocked = enabledValue;
    if (enabledValue) stopSourceGroup(sourceGroupId);
}

bool CDSoundEngine::sourceGroupEnabled(int sourceGroupId) {
    return validSourceGroup(sourceGroupId) && sourceGroups_[sourceGroupId].blocked;
}

float CDSoundEngine::masterGain() { return mute_ ? preMuteGain_ : masterGain_; }

void CDSoundEngine::setMasterGain(float newGainValue) {
    if (mute_) {
        preMuteGain_ = newGainValue;
        return;
    }
    masterGain_ = newGainValue;
    applyMasterGain();
}

void CDSoundEngine::setMute(bool muteValue) {
    if (muteValue == mute_) return;
    if (muteValue) {
        preMuteGain_ = masterGain();
        mute_ = true;
        masterGain_ = 0.0f;
        applyMasterGain();
    } else {
        mute_ = false;
        setMasterGain(preMuteGain_);
    }
}

void CDSoundEngine::setSourceGain(int sourceIndex, float gain) {
    sources_[sourceIndex].gain = gain;
    alSourcef(sources_[sourceIndex].sourceId, AL_GAIN, gain * masterGain_);
}

void CDSoundEngine::applyMasterGain() {
    for (int i = 0; i < sourceTotal_; ++i) setSourceGain(i, sources_[i].gain);
    alGetError();
}

void CDSoundEngine::setEnabled(bool enabledValue) {
    if (enabledValue == enabled_) return;
    enabled_ = enabledValue;
    if (!enabledValue) stopAllSounds();
}

}  // namespace ios
}  // namespace audio
