#ifndef AUDIO_IOS_CDSOUNDENGINE_H
#define AUDIO_IOS_CDSOUNDENGINE_H

#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cocoa/CCObject.h"
#include "ios/CDAudioInterruptProtocol.h"
#include "ios/CDBufferLoadRequest.h"

class NSOperationQueue;

namespace engine {
class CCArray;
}

namespace audio {
namespace ios {

class CDSoundSource;

// Results of playing a sound other than a source id.
const ALuint CD_MUTE = 0xFEEDBAB;       // disabled, not functioning, buffer not loaded, group blocked
const ALuint CD_NO_SOURCE = 0xFEEDFAC;  // no such group, no free source, or OpenAL would not start

// Posted (object null) when an OpenAL call fails while no OpenAL context is current.
extern const char* const kCDN_BadAlContext;
// Posted (object null), on the loading thread, when an asynchronous load has finished.
extern const char* const kCDN_AsynchLoadComplete;

const int CD_SOURCE_LIMIT = 32;
const int CD_BUFFERS_START = 64;
const int CD_BUFFERS_INCREMENT = 16;

enum CDBufferState { CD_BS_EMPTY = 0, CD_BS_LOADED = 1, CD_BS_FAILED = 2 };

struct CDSourceInfo {
    ALuint sourceId = 0;
    ALuint attachedBufferId = 0;
    // The gain the source was given; OpenAL plays it scaled by the engine's master gain.
    float gain = 1.0f;
};

struct CDBufferInfo {
    ALuint bufferId = 0;
    int bufferState = CD_BS_EMPTY;
    ALenum format = 0;
    ALsizei sizeInBytes = 0;
    ALsizei frequencyInHertz = 0;
};

struct CDSourceGroup {
    int startIndex = 0;
    int currentIndex = 0;
    int totalSources = 0;
    bool blocked = false;
    bool nonInterruptible = false;
    // Per position: source-table index x 2, plus 1 while a sound source object holds it.
    std::vector<int> sourceStatuses;
};

// Plays short sounds through OpenAL: owns the device and context, up to 32 sources divided into
// source groups, and a growable table of buffers that a sound id indexes.
class CDSoundEngine : public engine::CCObject, public CDAudioInterruptProtocol {
public:
    static void setMixerSampleRate(float sampleRate);

    CDSoundEngine();
    virtual ~CDSoundEngine();

    // Group sizes; elements of the array that are not integers count as 0.
    void defineSourceGroups(engine::CCArray* sourceGroupDefinitions);
    void defineSourceGroups(const int* definitions, int total);

    bool loadBuffer(int soundId, const std::string& filePath);
    bool loadBufferFromData(int soundId, ALvoid* soundData, ALenum format, ALsizei size, ALsizei freq);
    void loadBuffersAsynchronously(const std::vector<CDBufferLoadRequest>& loadRequests);
    // Blocks until the asynchronous loads started so far are done.
    void waitForAsynchronousLoads();
    bool unloadBuffer(int soundId);
    bool validateBufferId(int soundId);
    float bufferDurationInSeconds(int soundId);
    ALsizei bufferSizeInBytes(int soundId);
    ALsizei bufferFrequencyInHertz(int soundId);

    // The OpenAL source id that plays the sound, or CD_MUTE or CD_NO_SOURCE.
    ALuint playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop);
    // An autoreleased sound source that holds its source until it is destroyed; null on failure.
    CDSoundSource* soundSourceForSound(int soundId, int sourceGroupId);

    void stopSound(ALuint sourceId);
    void pauseSound(ALuint sourceId);
    void resumeSound(ALuint sourceId);
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();
    void stopSourceGroup(int sourceGroupId);
    void setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible);
    // True blocks the group (and stops it); false lets it play again.
    void setSourceGroupEnabled(int sourceGroupId, bool enabledValue);
    // The blocked flag that setSourceGroupEnabled stored.
    bool sourceGroupEnabled(int sourceGroupId);

    float masterGain();
    void setMasterGain(float newGainValue);
    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

    ALCcontext* openALContext() { return context_; }
    int sourceGroupTotal() const { return sourceGroupTotal_; }
    int sourceTotal() const { return sourceTotal_; }
    ALenum lastErrorCode() const { return lastErrorCode_; }
    bool functioning() const { return functioning_; }
    bool getGainWorks() const { return getGainWorks_; }
    float asynchLoadProgress() const { return asynchLoadProgress_; }
    void setAsynchLoadProgress(float progress) { asynchLoadProgress_ = progress; }

    int bufferTotal() const { return bufferTotal_; }
    // The OpenAL source of a source-table index.
    ALuint sourceIdAt(int sourceIndex) const { return sources_[sourceIndex].sourceId; }

private:
    friend class CDSoundSource;

    bool initOpenAL();
    void generateBuffers(int first, int last);
    void generateSources();
    void setUpSourceGroups(const int* definitions, int total);
    void redefineSourceGroups(const int* definitions, int total);
    void resizeBuffers(int increment);
    int sourceIndexForSourceGroup(int sourceGroupId);
    bool isLoadedBuffer(int soundId) const;
    bool validSourceGroup(int sourceGroupId) const;
    bool startedWithoutError(ALuint sourceId);
    void lockSource(int sourceIndex, bool lock);
    bool soundSourceAttachToBuffer(CDSoundSource* soundSource, int soundId);
    void soundSourcePreRelease(CDSoundSource* soundSource);
    void testGetGain();
    // The source's own gain, and the gain given to it (OpenAL's AL_GAIN: that times the master gain).
    float sourceGain(int sourceIndex) const { return sources_[sourceIndex].gain; }
    void setSourceGain(int sourceIndex, float gain);
    void applyMasterGain();

    std::vector<CDBufferInfo> buffers_;
    CDSourceInfo sources_[CD_SOURCE_LIMIT];
    std::vector<CDSourceGroup> sourceGroups_;
    ALCcontext* context_ = nullptr;
    int sourceGroupTotal_ = 0;
    float preMuteGain_ = 1.0f;
    // The master gain scales the engine's own sources, not the listener: the context is shared with
    // the music player, whose volume it must leave alone.
    float masterGain_ = 1.0f;
    std::mutex bufferLoadMutex_;
    std::mutex engineMutex_;
    bool mute_ = false;
    bool enabled_ = false;
    ALenum lastErrorCode_ = AL_NO_ERROR;
    bool functioning_ = false;
    std::atomic<float> asynchLoadProgress_{0.0f};
    bool getGainWorks_ = false;
    int sourceTotal_ = 0;
    int bufferTotal_ = 0;
    std::unique_ptr<NSOperationQueue> loadQueue_;
};

}  // namespace ios
}  // namespace audio

#endif
