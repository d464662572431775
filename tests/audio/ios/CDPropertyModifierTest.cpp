#include <gtest/gtest.h>

#include <AL/al.h>

#include <cmath>

#include "testsupport/SoundFixtures.h"
#include "testsupport/PoolScope.h"
#include "ios/CDAudioManager.h"
#include "ios/CDLongAudioSourceFader.h"
#include "ios/CDSoundEngineFader.h"
#include "ios/CDSoundSource.h"
#include "ios/CDSoundSourceFader.h"
#include "ios/CDSoundSourcePanner.h"
#include "ios/CDSoundSourcePitchBender.h"

using namespace audio::ios;

namespace {

TEST(CDFloatInterpolatorTest, CurvesAndTheirEnds) {
    const struct {
        int type;
        float start, end, t, expected;
    } cases[] = {
        {kCDInterpolationLinear, 0, 10, 0.25f, 2.5f},
        {kCDInterpolationLinear, 0, 10, 1.0f, 10},
        {kCDInterpolationLinear, 0, 10, 1.5f, 10},
        {kCDInterpolationLinear, 4, 2, 0.5f, 3},
        {kCDInterpolationSCurve, 0, 1, 0.5f, 0.5f},
        {kCDInterpolationSCurve, 0, 1, 0.25f, 0.15625f},
        {kCDInterpolationSCurve, 2, 0, 0.25f, 1.6875f},
        {kCDInterpolationExponential, 0, 1, 0.0f, 0.0f},
        {kCDInterpolationExponential, 0, 1, 0.5f, 0.030250f},
        {kCDInterpolationExponential, 1, 0, 0.5f, 0.031250f},
        {kCDInterpolationExponential, 1, 0, 0.0f, 1.0f},
        {kCDInterpolationExponential, 1, 1, 0.5f, 1.0f},
        {kCDInterpolationExponential, 0, 1, 2.0f, 1.0f},
        {7, 3, 5, 0.5f, 0.0f},
        {7, 3, 5, 1.0f, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " t " << c.t);
        const CDFloatInterpolator curve(c.type, c.start, c.end);
        EXPECT_NEAR(c.expected, curve.interpolate(c.t), 1e-6);
    }
}

class CDPropertyModifierTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        AVAudioSession::sharedInstance().reset();
        CDAudioManager::configure(CDAudioManager::kModeFxPlusMusic);
        manager_ = CDAudioManager::sharedManager();
        engine_ = manager_->soundEngine();
        ASSERT_TRUE(engine_->loadBuffer(0, sounds_.wav16("fx.wav", 1, 22050)));
        source_ = engine_->soundSourceForSound(0, 0);
        ASSERT_NE(nullptr, source_);
    }
    void TearDown() override {
        drain();
        CDAudioManager::end();
        AVAudioSession::sharedInstance().reset();
        PoolTest::TearDown();
    }

    SoundDirectory sounds_;
    CDAudioManager* manager_ = nullptr;
    CDSoundEngine* engine_ = nullptr;
    CDSoundSource* source_ = nullptr;
};

TEST_F(CDPropertyModifierTest, SoundSourceModifiersDriveTheirProperty) {
    CDSoundSourceFader* fader = new CDSoundSourceFader(source_, kCDInterpolationLinear, 1.0f, 0.0f);
    CDSoundSourcePanner* panner = new CDSoundSourcePanner(source_, kCDInterpolationLinear, -1.0f, 1.0f);
    CDSoundSourcePitchBender* bender = new CDSoundSourcePitchBender(source_, kCDInterpolationSCurve, 1.0f, 2.0f);
    fader->modify(0.25f);
    panner->modify(0.25f);
    bender->modify(0.5f);
    EXPECT_FLOAT_EQ(0.75f, source_->gain());
    EXPECT_FLOAT_EQ(-0.5f, source_->pan());
    EXPECT_FLOAT_EQ(1.5f, source_->pitch());
    EXPECT_FLOAT_EQ(0.75f, fader->getTargetProperty());
    EXPECT_FLOAT_EQ(-0.5f, panner->getTargetProperty());
    EXPECT_FLOAT_EQ(1.5f, bender->getTargetProperty());
    EXPECT_TRUE(fader->allowableType() == typeid(CDSoundSource));
    fader->release();
    panner->release();
    bender->release();
}

TEST_F(CDPropertyModifierTest, StopsTheTargetOnlyOnTheFinalStepAfterSettingTheEnd) {
    source_->setLooping(true);
    ASSERT_TRUE(source_->play());
    CDSoundSourceFader* fader = new CDSoundSourceFader(source_, kCDInterpolationExponential, 1.0f, 0.0f);
    EXPECT_FALSE(fader->stopTargetWhenComplete());
    fader->setStopTargetWhenComplete(true);
    for (float t : {0.0f, 0.3f, 0.6f, 0.99f}) {
        fader->modify(t);
        EXPECT_TRUE(source_->isPlaying()) << t;
    }
    EXPECT_NEAR(std::pow(2.0f, -9.9f), source_->gain(), 1e-5);
    fader->modify(1.0f);
    EXPECT_FLOAT_EQ(0.0f, source_->gain());
    EXPECT_FALSE(source_->isPlaying());

    // Without the flag the last step only sets the end value.
    ASSERT_TRUE(source_->play());
    fader->setStopTargetWhenComplete(false);
    fader->setEndValue(0.5f);
    fader->setStartValue(0.1f);
    fader->setInterpolationType(kCDInterpolationLinear);
    EXPECT_FLOAT_EQ(0.1f, fader->startValue());
    EXPECT_FLOAT_EQ(0.5f, fader->endValue());
    EXPECT_EQ(kCDInterpolationLinear, fader->interpolationType());
    fader->modify(0.5f);
    EXPECT_FLOAT_EQ(0.3f, source_->gain());
    fader->modify(3.0f);
    EXPECT_FLOAT_EQ(0.5f, source_->gain());
    EXPECT_TRUE(source_->isPlaying());
    fader->release();
}

TEST_F(CDPropertyModifierTest, EngineFaderFadesMasterGainAndStopsAllSounds) {
    const ALuint playing = engine_->playSound(0, 0, 1.0f, 0.0f, 1.0f, true);
    CDSoundEngineFader* fader = new CDSoundEngineFader(engine_, kCDInterpolationLinear, 1.0f, 0.2f);
    fader->setStopTargetWhenComplete(true);
    fader->modify(0.5f);
    EXPECT_FLOAT_EQ(0.6f, engine_->masterGain());
    ALint state = 0;
    alGetSourcei(playing, AL_SOURCE_STATE, &state);
    EXPECT_EQ(AL_PLAYING, state);
    fader->modify(1.0f);
    EXPECT_FLOAT_EQ(0.2f, engine_->masterGain());
    alGetSourcei(playing, AL_SOURCE_STATE, &state);
    EXPECT_EQ(AL_STOPPED, state);
    fader->release();
}

TEST_F(CDPropertyModifierTest, LongSourceFaderFadesVolumeAndPausesAndKeepsItsTarget) {
    CDLongAudioSource* music = manager_->backgroundMusic();
    manager_->playBackgroundMusic(sounds_.wav16("music.wav", 2, 44100), true);
    CDLongAudioSourceFader* fader = new CDLongAudioSourceFader(music, kCDInterpolationLinear, 1.0f, 0.0f);
    EXPECT_EQ(music, fader->target());
    fader->setStopTargetWhenComplete(true);
    fader->modify(0.75f);
    EXPECT_FLOAT_EQ(0.25f, music->volume());
    EXPECT_FLOAT_EQ(0.25f, music->audioSourcePlayer()->volume());
    EXPECT_TRUE(music->isPlaying());
    fader->modify(1.0f);
    EXPECT_FLOAT_EQ(0.0f, music->volume());
    EXPECT_TRUE(music->paused());
    EXPECT_FALSE(music->isPlaying());
    // The fader holds a reference on its target until it goes.
    music->retain();
    const unsigned int held = music->retainCount();
    fader->release();
    EXPECT_EQ(held - 1, music->retainCount());
    music->release();
}

}  // namespace
