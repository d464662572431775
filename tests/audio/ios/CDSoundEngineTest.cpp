#include <gtest/gtest.h>

#include <AL/al.h>

#include <memory>

#include "Audio/AVAudioPlayer.h"
#include "Audio/OpenALDevice.h"
#include "testsupport/SoundFixtures.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "testsupport/PoolScope.h"
#include "ios/CDSoundEngine.h"
#include "ios/CDSoundSource.h"
#include "support/CCNotificationCenter.h"

using namespace audio::ios;

namespace {

ALint sourceState(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

float sourceFloat(ALuint source, ALenum parameter) {
    ALfloat value = 0.0f;
    alGetSourcef(source, parameter, &value);
    return value;
}

// Counts the notifications of one name it observes.
class NotificationCounter : public engine::CCObject {
public:
    explicit NotificationCounter(const char* name) : name_(name) {
        engine::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(NotificationCounter::count), name, nullptr);
    }
    ~NotificationCounter() { engine::CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, name_); }
    void count(engine::CCObject*) { ++count_; }
    int count_ = 0;

private:
    const char* name_;
};

class CDSoundEngineTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        engine_ = new CDSoundEngine();
        ASSERT_TRUE(engine_->functioning());
        loop_ = sounds_.wav16("loop.wav", 1, 22050);
    }
    void TearDown() override {
        engine_->release();
        PoolTest::TearDown();
    }

    // Plays the long sound looping in the group; the source it got.
    ALuint playLooping(int group) { return engine_->playSound(0, group, 1.0f, 0.0f, 1.0f, true); }

    SoundDirectory sounds_;
    std::string loop_;
    CDSoundEngine* engine_ = nullptr;
};

struct DecodeCase {
    const char* name;
    int format;
    int channels;
    bool loads;
    ALenum alFormat;
};

TEST_F(CDSoundEngineTest, DecodesFilesByExtensionIntoBuffers) {
    const DecodeCase cases[] = {
        {"mono16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, true, AL_FORMAT_MONO16},
        {"stereo16.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, true, AL_FORMAT_STEREO16},
        {"mono8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, true, AL_FORMAT_MONO8},
        {"stereo8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2, true, AL_FORMAT_STEREO8},
        {"noextension", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, true, AL_FORMAT_MONO16},
        {"bigendian.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG, 1, false, 0},
        {"aiff-named.wav", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, false, 0},
        {"deep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, false, 0},
        {"three.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, false, 0},
        {"music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, true, AL_FORMAT_STEREO16},
        {"effect.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16, 1, true, AL_FORMAT_MONO16},
        {"deep.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_24, 2, true, AL_FORMAT_STEREO16},
        {"effect.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, true, AL_FORMAT_MONO16},
        {"effect.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, true, AL_FORMAT_MONO16},
        {"three.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 3, false, 0},
    };
    int id = 1;
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = sounds_.write(c.name, c.format, c.channels, 4410);
        EXPECT_EQ(c.loads, engine_->loadBuffer(id, path));
        EXPECT_EQ(c.loads, engine_->validateBufferId(id));
        if (c.loads) {
            EXPECT_EQ(22050, engine_->bufferFrequencyInHertz(id));
            EXPECT_GT(engine_->bufferSizeInBytes(id), 0);
            const bool stereo = c.alFormat == AL_FORMAT_STEREO16 || c.alFormat == AL_FORMAT_STEREO8;
            const bool eight = c.alFormat == AL_FORMAT_MONO8 || c.alFormat == AL_FORMAT_STEREO8;
            const float bytesPerFrame = (stereo ? 2.0f : 1.0f) * (eight ? 1.0f : 2.0f);
            EXPECT_FLOAT_EQ(engine_->bufferSizeInBytes(id) / bytesPerFrame / 22050.0f,
                            engine_->bufferDurationInSeconds(id));
        }
        ++id;
    }
    // The stored size of a plain 16-bit file is its sample data.
    EXPECT_EQ(4410 * 2, engine_->bufferSizeInBytes(1));
    EXPECT_EQ(4410 * 4, engine_->bufferSizeInBytes(2));
    EXPECT_EQ(4410, engine_->bufferSizeInBytes(3));
}

TEST_F(CDSoundEngineTest, MissingOrUndecodableFileLoadsNothingAndPlaysNothing) {
    EXPECT_FALSE(engine_->loadBuffer(3, sounds_.path() + "/absent.wav"));
    EXPECT_FALSE(engine_->loadBuffer(4, sounds_.text("junk.wav")));
    EXPECT_FALSE(engine_->loadBuffer(5, sounds_.text("junk.ogg")));
    EXPECT_FALSE(engine_->loadBuffer(6, ""));
    for (int id : {3, 4, 5, 6}) {
        EXPECT_FALSE(engine_->validateBufferId(id));
        EXPECT_EQ(CD_MUTE, engine_->playSound(id, 0, 1.0f, 0.0f, 1.0f, false));
        EXPECT_FLOAT_EQ(-1.0f, engine_->bufferDurationInSeconds(id));
        EXPECT_EQ(-1, engine_->bufferSizeInBytes(id));
    }
    // A failed buffer loads later.
    EXPECT_TRUE(engine_->loadBuffer(4, sounds_.wav16("good.wav")));
}

TEST_F(CDSoundEngineTest, DurationFollowsFormat) {
    std::vector<unsigned char> data(88200, 0);
    const struct {
        ALenum format;
        float seconds;
    } cases[] = {
        {AL_FORMAT_MONO16, 1.0f}, {AL_FORMAT_MONO8, 2.0f}, {AL_FORMAT_STEREO8, 1.0f}, {AL_FORMAT_STEREO16, 0.5f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(engine_->loadBufferFromData(2, data.data(), c.format, 88200, 44100));
        EXPECT_FLOAT_EQ(c.seconds, engine_->bufferDurationInSeconds(2));
    }
    EXPECT_FALSE(engine_->loadBufferFromData(-1, data.data(), AL_FORMAT_MONO16, 88200, 44100));
    EXPECT_FALSE(engine_->loadBufferFromData(3, nullptr, AL_FORMAT_MONO16, 88200, 44100));
}

TEST_F(CDSoundEngineTest, BufferTableGrowsInStepsOfSixteen) {
    const std::string effect = sounds_.wav16("e.wav");
    EXPECT_EQ(64, engine_->bufferTotal());
    ASSERT_TRUE(engine_->loadBuffer(64, effect));
    EXPECT_EQ(80, engine_->bufferTotal());
    ASSERT_TRUE(engine_->loadBuffer(80, effect));
    EXPECT_EQ(96, engine_->bufferTotal());
    EXPECT_TRUE(engine_->validateBufferId(64));

    CDSoundEngine* fresh = new CDSoundEngine();
    ASSERT_TRUE(fresh->loadBuffer(96, effect));
    EXPECT_EQ(112, fresh->bufferTotal());
    EXPECT_FALSE(fresh->validateBufferId(97));
    fresh->release();
}

TEST_F(CDSoundEngineTest, PlayAppliesPitchPanGainAndLoopToTheSource) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    const ALuint source = engine_->playSound(0, 0, 1.5f, -0.5f, 0.25f, true);
    ASSERT_NE(CD_MUTE, source);
    ASSERT_NE(CD_NO_SOURCE, source);
    EXPECT_EQ(AL_PLAYING, sourceState(source));
    EXPECT_FLOAT_EQ(1.5f, sourceFloat(source, AL_PITCH));
    EXPECT_FLOAT_EQ(0.25f, sourceFloat(source, AL_GAIN));
    ALfloat x = 0, y = 1, z = 1;
    alGetSource3f(source, AL_POSITION, &x, &y, &z);
    EXPECT_FLOAT_EQ(-0.5f, x);
    EXPECT_FLOAT_EQ(0.0f, y);
    ALint looping = 0;
    alGetSourcei(source, AL_LOOPING, &looping);
    EXPECT_EQ(AL_TRUE, looping);

    engine_->pauseSound(source);
    EXPECT_EQ(AL_PAUSED, sourceState(source));
    engine_->resumeSound(source);
    EXPECT_EQ(AL_PLAYING, sourceState(source));
    engine_->stopSound(source);
    EXPECT_EQ(AL_STOPPED, sourceState(source));
    // Resuming a stopped sound does not start it.
    engine_->resumeSound(source);
    EXPECT_EQ(AL_STOPPED, sourceState(source));
    // Ids that name no source only make an OpenAL error.
    engine_->stopSound(0xFEEDBAB);
    engine_->resumeSound(12345);
    EXPECT_EQ(AL_NO_ERROR, alGetError());
}

TEST_F(CDSoundEngineTest, PlayFailuresGiveTheirResultValues) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    EXPECT_EQ(CD_MUTE, engine_->playSound(1, 0, 1.0f, 0.0f, 1.0f, false));
    EXPECT_EQ(CD_MUTE, engine_->playSound(-1, 0, 1.0f, 0.0f, 1.0f, false));
    EXPECT_EQ(CD_MUTE, engine_->playSound(1000, 0, 1.0f, 0.0f, 1.0f, false));
    EXPECT_EQ(CD_NO_SOURCE, engine_->playSound(0, 1, 1.0f, 0.0f, 1.0f, false));
    EXPECT_EQ(CD_NO_SOURCE, engine_->playSound(0, -1, 1.0f, 0.0f, 1.0f, false));

    engine_->setSourceGroupEnabled(0, true);
    EXPECT_TRUE(engine_->sourceGroupEnabled(0));
    EXPECT_EQ(CD_MUTE, playLooping(0));
    engine_->setSourceGroupEnabled(0, false);
    EXPECT_NE(CD_MUTE, playLooping(0));

    engine_->setEnabled(false);
    EXPECT_EQ(CD_MUTE, playLooping(0));
    engine_->setEnabled(true);
    EXPECT_NE(CD_MUTE, playLooping(0));
}

TEST_F(CDSoundEngineTest, InterruptibleGroupReusesTheOldestSource) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    ASSERT_EQ(32, engine_->sourceTotal());
    ASSERT_EQ(1, engine_->sourceGroupTotal());
    std::vector<ALuint> sources;
    for (int i = 0; i < 32; ++i) sources.push_back(playLooping(0));
    for (int i = 0; i < 32; ++i) EXPECT_EQ(engine_->sourceIdAt(i), sources[i]);
    EXPECT_EQ(sources[0], playLooping(0));
    EXPECT_EQ(sources[1], playLooping(0));
    EXPECT_EQ(AL_PLAYING, sourceState(sources[0]));
}

TEST_F(CDSoundEngineTest, NonInterruptibleGroupGivesNoSourceWhileAllPlay) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    const int groups[] = {2, 30};
    engine_->defineSourceGroups(groups, 2);
    ASSERT_EQ(2, engine_->sourceGroupTotal());
    engine_->setSourceGroupNonInterruptible(0, true);
    const ALuint first = playLooping(0);
    const ALuint second = playLooping(0);
    EXPECT_EQ(engine_->sourceIdAt(0), first);
    EXPECT_EQ(engine_->sourceIdAt(1), second);
    EXPECT_EQ(CD_NO_SOURCE, playLooping(0));
    // The other group is unaffected and starts at its own first source.
    EXPECT_EQ(engine_->sourceIdAt(2), playLooping(1));

    engine_->stopSound(second);
    EXPECT_EQ(second, playLooping(0));
    engine_->stopSourceGroup(0);
    EXPECT_EQ(AL_STOPPED, sourceState(first));
    EXPECT_EQ(AL_PLAYING, sourceState(engine_->sourceIdAt(2)));
}

TEST_F(CDSoundEngineTest, GroupsFromAnArrayAndRedefinitionStopsAll) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    const ALuint playing = playLooping(0);
    engine::CCArray* definitions = engine::CCArray::create();
    definitions->addObject(engine::CCInteger::create(1));
    definitions->addObject(engine::CCString::create("three"));
    definitions->addObject(engine::CCInteger::create(4));
    engine_->defineSourceGroups(definitions);
    EXPECT_EQ(AL_STOPPED, sourceState(playing));
    EXPECT_EQ(3, engine_->sourceGroupTotal());
    EXPECT_EQ(engine_->sourceIdAt(0), playLooping(0));
    EXPECT_EQ(engine_->sourceIdAt(0), playLooping(0));
    EXPECT_EQ(CD_NO_SOURCE, playLooping(1));
    EXPECT_EQ(engine_->sourceIdAt(1), playLooping(2));
    EXPECT_EQ(engine_->sourceIdAt(2), playLooping(2));
}

TEST_F(CDSoundEngineTest, PauseResumeAndStopAll) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    const ALuint a = playLooping(0);
    const ALuint b = playLooping(0);
    engine_->pauseAllSounds();
    EXPECT_EQ(AL_PAUSED, sourceState(a));
    EXPECT_EQ(AL_PAUSED, sourceState(b));
    engine_->resumeAllSounds();
    EXPECT_EQ(AL_PLAYING, sourceState(a));
    engine_->stopAllSounds();
    EXPECT_EQ(AL_STOPPED, sourceState(a));
    EXPECT_EQ(AL_STOPPED, sourceState(b));
    // Disabling stops everything too.
    playLooping(0);
    const ALuint c = playLooping(0);
    engine_->setEnabled(false);
    EXPECT_EQ(AL_STOPPED, sourceState(c));
}

ALfloat sourceGain(ALuint source) {
    ALfloat gain = -1.0f;
    alGetSourcef(source, AL_GAIN, &gain);
    return gain;
}

TEST_F(CDSoundEngineTest, MuteKeepsTheMasterGainForUnmuting) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    const ALuint playing = engine_->playSound(0, 0, 1.0f, 0.0f, 0.5f, true);
    engine_->setMasterGain(0.8f);
    EXPECT_FLOAT_EQ(0.4f, sourceGain(playing));
    engine_->setMute(true);
    EXPECT_FLOAT_EQ(0.0f, sourceGain(playing));
    EXPECT_FLOAT_EQ(0.8f, engine_->masterGain());
    engine_->setMasterGain(0.3f);
    EXPECT_FLOAT_EQ(0.0f, sourceGain(playing));
    engine_->setMute(false);
    EXPECT_FLOAT_EQ(0.3f, engine_->masterGain());
    EXPECT_FLOAT_EQ(0.15f, sourceGain(playing));

    engine_->setMasterGain(0.6f);
    engine_->setMute(true);
    engine_->setMute(true);
    engine_->setMute(false);
    EXPECT_FLOAT_EQ(0.3f, sourceGain(playing));
    // A sound played now is scaled the same way; a sound source reads back the gain it was given.
    const ALuint next = engine_->playSound(0, 0, 1.0f, 0.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(0.6f, sourceGain(next));
}

// The context is the music player's too: the effects' master gain and mute leave the listener, and
// with it the music's volume, alone.
TEST_F(CDSoundEngineTest, MasterGainAndMuteLeaveTheSharedListenerAlone) {
    engine_->setMasterGain(0.2f);
    engine_->setMute(true);
    ALfloat listener = -1.0f;
    alGetListenerf(AL_GAIN, &listener);
    EXPECT_FLOAT_EQ(1.0f, listener);
    engine_->setMute(false);
    alGetListenerf(AL_GAIN, &listener);
    EXPECT_FLOAT_EQ(1.0f, listener);
}

TEST_F(CDSoundEngineTest, ReloadingABufferStopsAndDetachesItsSources) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    const ALuint source = playLooping(0);
    ASSERT_EQ(AL_PLAYING, sourceState(source));
    ASSERT_TRUE(engine_->loadBuffer(0, sounds_.wav16("other.wav", 2, 100)));
    EXPECT_EQ(AL_STOPPED, sourceState(source));
    ALint attached = -1;
    alGetSourcei(source, AL_BUFFER, &attached);
    EXPECT_EQ(0, attached);
    EXPECT_EQ(400, engine_->bufferSizeInBytes(0));

    EXPECT_TRUE(engine_->unloadBuffer(0));
    EXPECT_FALSE(engine_->validateBufferId(0));
    EXPECT_FALSE(engine_->unloadBuffer(64));
    EXPECT_FALSE(engine_->unloadBuffer(-1));
}

TEST_F(CDSoundEngineTest, SoundSourceHoldsItsSourceUntilReleased) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    const int groups[] = {2};
    engine_->defineSourceGroups(groups, 1);
    CDSoundSource* held = engine_->soundSourceForSound(0, 0);
    ASSERT_NE(nullptr, held);
    held->retain();
    EXPECT_EQ(engine_->sourceIdAt(0), held->sourceId());
    EXPECT_EQ(0, held->soundId());
    EXPECT_FLOAT_EQ(1.0f, held->pitch());
    EXPECT_FLOAT_EQ(1.0f, held->gain());
    EXPECT_FLOAT_EQ(0.0f, held->pan());
    EXPECT_FALSE(held->looping());
    EXPECT_FLOAT_EQ(1.0f, held->durationInSeconds());

    // Plays never take the held source.
    EXPECT_EQ(engine_->sourceIdAt(1), playLooping(0));
    EXPECT_EQ(engine_->sourceIdAt(1), playLooping(0));

    held->setLooping(true);
    EXPECT_TRUE(held->play());
    EXPECT_TRUE(held->isPlaying());
    held->setEnabled(false);
    EXPECT_FALSE(held->isPlaying());
    EXPECT_FALSE(held->play());
    held->release();
    drain();
    engine::CCPoolManager::sharedPoolManager()->push();
    EXPECT_EQ(engine_->sourceIdAt(0), playLooping(0));
    EXPECT_EQ(nullptr, engine_->soundSourceForSound(200, 0));
}

TEST_F(CDSoundEngineTest, SoundSourceMuteKeepsGainAndSettersReachOpenAL) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    CDSoundSource* source = engine_->soundSourceForSound(0, 0);
    ASSERT_NE(nullptr, source);
    source->setPitch(0.5f);
    source->setPan(0.75f);
    source->setLooping(true);
    source->setGain(0.4f);
    EXPECT_FLOAT_EQ(0.5f, sourceFloat(source->sourceId(), AL_PITCH));
    EXPECT_FLOAT_EQ(0.75f, source->pan());
    EXPECT_TRUE(source->looping());
    source->setMute(true);
    EXPECT_FLOAT_EQ(0.0f, sourceFloat(source->sourceId(), AL_GAIN));
    EXPECT_FLOAT_EQ(0.4f, source->gain());
    source->setGain(0.9f);
    EXPECT_FLOAT_EQ(0.0f, sourceFloat(source->sourceId(), AL_GAIN));
    source->setMute(false);
    EXPECT_FLOAT_EQ(0.9f, sourceFloat(source->sourceId(), AL_GAIN));
    EXPECT_EQ(AL_NO_ERROR, source->lastError());

    ASSERT_TRUE(engine_->loadBuffer(1, sounds_.wav16("short.wav", 1, 2205)));
    source->setSoundId(1);
    EXPECT_EQ(1, source->soundId());
    EXPECT_FLOAT_EQ(0.1f, source->durationInSeconds());
    EXPECT_TRUE(source->play());
    EXPECT_TRUE(source->pause());
    EXPECT_TRUE(source->rewind());
    EXPECT_TRUE(source->stop());
}

TEST_F(CDSoundEngineTest, AsynchronousLoadFillsBuffersAndReportsCompletion) {
    NotificationCounter done(kCDN_AsynchLoadComplete);
    std::vector<CDBufferLoadRequest> requests;
    requests.emplace_back(3, sounds_.wav16("a.wav"));
    requests.emplace_back(70, sounds_.wav16("b.wav", 2));
    requests.emplace_back(4, sounds_.path() + "/missing.wav");
    engine_->loadBuffersAsynchronously(requests);
    engine_->waitForAsynchronousLoads();
    EXPECT_EQ(1, done.count_);
    EXPECT_FLOAT_EQ(1.0f, engine_->asynchLoadProgress());
    EXPECT_TRUE(engine_->validateBufferId(3));
    EXPECT_TRUE(engine_->validateBufferId(70));
    EXPECT_FALSE(engine_->validateBufferId(4));
    EXPECT_EQ(80, engine_->bufferTotal());
}

TEST_F(CDSoundEngineTest, PlayingWithoutACurrentContextPostsBadContext) {
    ASSERT_TRUE(engine_->loadBuffer(0, loop_));
    NotificationCounter bad(kCDN_BadAlContext);
    alcMakeContextCurrent(nullptr);
    EXPECT_EQ(CD_NO_SOURCE, playLooping(0));
    EXPECT_EQ(1, bad.count_);
    alcMakeContextCurrent(engine_->openALContext());
    EXPECT_NE(CD_NO_SOURCE, playLooping(0));
    EXPECT_EQ(1, bad.count_);
}

}  // namespace

TEST_F(CDSoundEngineTest, SharesItsOutputDeviceWithTheMusicPlayer) {
    const int opened = OpenALDevice::shared().timesOpened();
    std::string error;
    std::unique_ptr<AVAudioPlayer> music =
        AVAudioPlayer::playerWithContentsOfURL(sounds_.wav16("music.wav", 2, 44100), &error);
    ASSERT_TRUE(music) << error;
    EXPECT_EQ(opened, OpenALDevice::shared().timesOpened());
    ALCdevice* shared = OpenALDevice::shared().acquire();
    EXPECT_EQ(shared, alcGetContextsDevice(engine_->openALContext()));
    OpenALDevice::shared().release();
}
