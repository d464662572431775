#include <gtest/gtest.h>

#include <AL/al.h>

#include "testsupport/SoundFixtures.h"
#include "testsupport/PoolScope.h"
#include "ios/CDAudioManager.h"
#include "ios/CDSoundSource.h"
#include "ios/SimpleAudioEngine.h"

using audio::ios::CDAudioManager;

namespace {

ALint sourceState(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

class PlatformAudioEngineTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        AVAudioSession::sharedInstance().reset();
        platform_ = audio::ios::SimpleAudioEngine::sharedEngine();
        click_ = sounds_.wav16("click.wav", 1, 22050);
    }
    void TearDown() override {
        drain();
        audio::ios::SimpleAudioEngine::end();
        AVAudioSession::sharedInstance().reset();
        PoolTest::TearDown();
    }

    SoundDirectory sounds_;
    std::string click_;
    audio::ios::SimpleAudioEngine* platform_ = nullptr;
};

TEST_F(PlatformAudioEngineTest, SwitchesReachTheManagerOnlyWhenTheyChange) {
    CDAudioManager* manager = CDAudioManager::sharedManager();
    manager->setMute(true);
    platform_->setMute(false);
    EXPECT_TRUE(manager->mute());
    platform_->setMute(true);
    platform_->setMute(false);
    EXPECT_FALSE(manager->mute());

    manager->setEnabled(false);
    platform_->setEnabled(true);
    EXPECT_FALSE(manager->enabled());
    platform_->setEnabled(false);
    platform_->setEnabled(true);
    EXPECT_TRUE(manager->enabled());
    EXPECT_TRUE(manager->soundEngine()->enabled());
}

TEST_F(PlatformAudioEngineTest, VolumesAreTheMusicSourcesAndTheMasterGain) {
    CDAudioManager* manager = CDAudioManager::sharedManager();
    platform_->setBackgroundMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(0.4f, manager->backgroundMusic()->volume());
    EXPECT_FLOAT_EQ(0.4f, platform_->backgroundMusicVolume());
    platform_->setEffectsVolume(0.3f);
    EXPECT_FLOAT_EQ(0.3f, manager->soundEngine()->masterGain());
    EXPECT_FLOAT_EQ(0.3f, platform_->effectsVolume());
}

TEST_F(PlatformAudioEngineTest, EffectsPauseResumeStopAndUnload) {
    const ALuint a = platform_->playEffect(click_, true, 1.2f, 0.5f, 0.6f);
    const ALuint b = platform_->playEffect(click_, true);
    ALfloat pitch = 0;
    alGetSourcef(a, AL_PITCH, &pitch);
    EXPECT_FLOAT_EQ(1.2f, pitch);
    platform_->pauseEffect(a);
    EXPECT_EQ(AL_PAUSED, sourceState(a));
    platform_->resumeEffect(a);
    EXPECT_EQ(AL_PLAYING, sourceState(a));
    platform_->pauseAllEffects();
    EXPECT_EQ(AL_PAUSED, sourceState(b));
    platform_->resumeAllEffects();
    EXPECT_EQ(AL_PLAYING, sourceState(b));
    platform_->stopEffect(b);
    EXPECT_EQ(AL_STOPPED, sourceState(b));
    platform_->stopAllEffects();
    EXPECT_EQ(AL_STOPPED, sourceState(a));

    platform_->unloadEffect(click_);
    EXPECT_FALSE(CDAudioManager::sharedManager()->soundEngine()->validateBufferId(0));
    const std::string other = sounds_.wav16("other.wav");
    platform_->preloadEffect(other);
    EXPECT_TRUE(CDAudioManager::sharedManager()->soundEngine()->validateBufferId(0));
    audio::ios::CDSoundSource* source = platform_->soundSourceForFile(other);
    ASSERT_NE(nullptr, source);
    EXPECT_EQ(0, source->soundId());
    EXPECT_EQ(nullptr, platform_->soundSourceForFile(sounds_.path() + "/none.wav"));
}

TEST_F(PlatformAudioEngineTest, MusicCallsGoToTheManager) {
    const std::string theme = sounds_.wav16("theme.wav", 2, 44100);
    platform_->preloadBackgroundMusic(theme);
    EXPECT_FALSE(platform_->isBackgroundMusicPlaying());
    EXPECT_TRUE(platform_->willPlayBackgroundMusic());
    platform_->playBackgroundMusic(theme);
    EXPECT_TRUE(platform_->isBackgroundMusicPlaying());
    EXPECT_EQ(-1, CDAudioManager::sharedManager()->backgroundMusic()->numberOfLoops());
    CDAudioManager::sharedManager()->backgroundMusic()->audioSourcePlayer()->setCurrentTime(1.0);
    platform_->rewindBackgroundMusic();
    EXPECT_DOUBLE_EQ(0.0, CDAudioManager::sharedManager()->backgroundMusic()->audioSourcePlayer()->currentTime());
}

}  // namespace
