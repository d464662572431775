#include <gtest/gtest.h>

#include <AL/al.h>

#include <cctype>
#include <string>

#include "SimpleAudioEngine.h"
#include "testsupport/SoundFixtures.h"
#include "testsupport/PoolScope.h"
#include "ios/CDAudioManager.h"
#include "ios/SimpleAudioEngine.h"
#include "platform/CCFileUtils.h"

using audio::SimpleAudioEngine;
using audio::ios::CDAudioManager;

namespace {

ALint sourceState(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// The game's calls with resource names found through the search paths.
class SimpleAudioEngineTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        AVAudioSession::sharedInstance().reset();
        sounds_.wav16("sound/click.wav", 1, 22050);
        sounds_.wav16("sound/theme.wav", 2, 44100);
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({sounds_.path()});
    }
    void TearDown() override {
        SimpleAudioEngine::end();
        engine::CCFileUtils::purgeFileUtils();
        AVAudioSession::sharedInstance().reset();
        PoolTest::TearDown();
    }

    CDAudioManager* manager() { return CDAudioManager::sharedManager(); }

    SoundDirectory sounds_;
};

TEST_F(SimpleAudioEngineTest, ClassIdIsTheHashOfTheTypeName) {
    unsigned int expected = 0;
    for (const char* p = "N5audio17SimpleAudioEngineE"; *p; ++p)
        expected = (expected * 16777619u) ^ static_cast<unsigned int>(std::toupper(*p));
    SimpleAudioEngine* facade = SimpleAudioEngine::sharedEngine();
    EXPECT_EQ(facade, SimpleAudioEngine::sharedEngine());
    EXPECT_EQ(expected, facade->getClassTypeInfo());
    EXPECT_EQ(expected, facade->getClassTypeInfo());
    EXPECT_EQ(expected, static_cast<audio::TypeInfo*>(facade)->getClassTypeInfo());
}

TEST_F(SimpleAudioEngineTest, EffectsPlayOnceAtUnitPitchAndGainCentred) {
    const unsigned int id = SimpleAudioEngine::sharedEngine()->playEffect("sound/click.wav", false);
    audio::ios::CDSoundEngine* effects = manager()->soundEngine();
    ASSERT_EQ(effects->sourceIdAt(0), id);
    EXPECT_EQ(AL_PLAYING, sourceState(id));
    ALfloat pitch = 0, gain = 0, x = 1, y = 1, z = 1;
    alGetSourcef(id, AL_PITCH, &pitch);
    alGetSourcef(id, AL_GAIN, &gain);
    alGetSource3f(id, AL_POSITION, &x, &y, &z);
    ALint looping = AL_TRUE;
    alGetSourcei(id, AL_LOOPING, &looping);
    EXPECT_FLOAT_EQ(1.0f, pitch);
    EXPECT_FLOAT_EQ(1.0f, gain);
    EXPECT_FLOAT_EQ(0.0f, x);
    EXPECT_EQ(AL_FALSE, looping);
    // The same file keeps its buffer; the next sound takes the group's next source.
    EXPECT_EQ(effects->sourceIdAt(1), SimpleAudioEngine::sharedEngine()->playEffect("sound/click.wav", true));
    alGetSourcei(effects->sourceIdAt(1), AL_LOOPING, &looping);
    EXPECT_EQ(AL_TRUE, looping);
}

TEST_F(SimpleAudioEngineTest, MissingOrBrokenEffectPlaysNothing) {
    sounds_.text("sound/broken.wav");
    for (const char* name : {"sound/absent.wav", "sound/broken.wav"}) {
        EXPECT_EQ(0xFEEDBABu, SimpleAudioEngine::sharedEngine()->playEffect(name, false)) << name;
        audio::ios::SimpleAudioEngine::sharedEngine()->stopEffect(0xFEEDBAB);
        audio::ios::SimpleAudioEngine::sharedEngine()->resumeEffect(0xFEEDBAB);
    }
    EXPECT_EQ(manager()->soundEngine()->sourceIdAt(0),
              SimpleAudioEngine::sharedEngine()->playEffect("sound/click.wav", false));
}

TEST_F(SimpleAudioEngineTest, BackgroundMusicPlaysPausesResumesAndStops) {
    SimpleAudioEngine* facade = SimpleAudioEngine::sharedEngine();
    facade->playBackgroundMusic("sound/theme.wav", true);
    ASSERT_TRUE(manager()->isBackgroundMusicPlaying());
    EXPECT_EQ(sounds_.path() + "/sound/theme.wav", manager()->backgroundMusic()->audioSourceFilePath());
    EXPECT_EQ(-1, manager()->backgroundMusic()->numberOfLoops());
    facade->pauseBackgroundMusic();
    EXPECT_FALSE(manager()->isBackgroundMusicPlaying());
    facade->resumeBackgroundMusic();
    EXPECT_TRUE(manager()->isBackgroundMusicPlaying());
    for (bool release : {true, false}) {
        facade->stopBackgroundMusic(release);
        EXPECT_FALSE(manager()->isBackgroundMusicPlaying());
        facade->resumeBackgroundMusic();
        EXPECT_FALSE(manager()->isBackgroundMusicPlaying());
        facade->playBackgroundMusic("sound/theme.wav", false);
        EXPECT_EQ(0, manager()->backgroundMusic()->numberOfLoops());
        EXPECT_TRUE(manager()->isBackgroundMusicPlaying());
    }
}

TEST_F(SimpleAudioEngineTest, EndTearsEverythingDownAndALaterCallBuildsItAgain) {
    SimpleAudioEngine::sharedEngine()->playBackgroundMusic("sound/theme.wav", true);
    ASSERT_NE(nullptr, AVAudioSession::sharedInstance().delegate());
    SimpleAudioEngine::end();
    EXPECT_EQ(nullptr, AVAudioSession::sharedInstance().delegate());
    SimpleAudioEngine::end();

    SimpleAudioEngine::sharedEngine()->playBackgroundMusic("sound/theme.wav", true);
    EXPECT_NE(nullptr, AVAudioSession::sharedInstance().delegate());
    EXPECT_TRUE(manager()->isBackgroundMusicPlaying());
    EXPECT_EQ(manager()->soundEngine()->sourceIdAt(0),
              SimpleAudioEngine::sharedEngine()->playEffect("sound/click.wav", false));
}

}  // namespace
