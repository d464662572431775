#include <gtest/gtest.h>

#include <AL/alc.h>

#include "Foundation/NSBundle.h"
#include "testsupport/SoundFixtures.h"
#include "testsupport/PoolScope.h"
#include "ios/CDAudioManager.h"
#include "ios/CDBufferManager.h"
#include "support/CCNotificationCenter.h"

using namespace audio::ios;

namespace {

AVAudioSession& session() { return AVAudioSession::sharedInstance(); }

void post(const char* name) { engine::CCNotificationCenter::sharedNotificationCenter()->postNotification(name); }

class CompletionListener : public engine::CCObject {
public:
    void done() { ++calls; }
    int calls = 0;
};

class CDAudioManagerTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        session().reset();
        music_ = sounds_.wav16("music.wav", 2, 44100);
    }
    void TearDown() override {
        CDAudioManager::end();
        session().reset();
        PoolTest::TearDown();
    }

    CDAudioManager* start(int mode) {
        CDAudioManager::configure(mode);
        return CDAudioManager::sharedManager();
    }

    SoundDirectory sounds_;
    std::string music_;
};

TEST_F(CDAudioManagerTest, ModeDecidesCategoryAndWhetherMusicPlays) {
    const struct {
        int mode;
        bool otherAudio;
        const char* category;
        bool music;
    } cases[] = {
        {0, false, AVAudioSessionCategoryAmbient, false},    {1, true, AVAudioSessionCategorySoloAmbient, true},
        {2, false, AVAudioSessionCategorySoloAmbient, true}, {2, true, AVAudioSessionCategoryAmbient, false},
        {3, true, AVAudioSessionCategoryPlayback, true},     {4, false, AVAudioSessionCategoryPlayAndRecord, true},
        {9, true, AVAudioSessionCategoryAmbient, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        session().setOtherAudioIsPlaying(c.otherAudio);
        CDAudioManager* manager = start(c.mode);
        EXPECT_EQ(c.category, session().category());
        EXPECT_EQ(c.music, manager->willPlayBackgroundMusic());
        CDAudioManager::end();
    }
}

TEST_F(CDAudioManagerTest, SharedManagerIsCreatedOnceAndAnnounced) {
    class Counter : public engine::CCObject {
    public:
        void seen(engine::CCObject*) { ++count; }
        int count = 0;
    } counter;
    engine::CCNotificationCenter::sharedNotificationCenter()->addObserver(&counter, callfuncO_selector(Counter::seen),
                                                                          kCDN_AudioManagerInitialised, nullptr);
    CDAudioManager* manager = CDAudioManager::sharedManager();
    EXPECT_EQ(manager, CDAudioManager::sharedManager());
    EXPECT_EQ(CDAudioManager::kStateInitialised, CDAudioManager::sharedManagerState());
    EXPECT_EQ(1, counter.count);
    EXPECT_EQ(&session(), &AVAudioSession::sharedInstance());
    EXPECT_EQ(manager, dynamic_cast<CDAudioManager*>(session().delegate()));
    EXPECT_TRUE(manager->backgroundMusic()->backgroundMusic());
    EXPECT_EQ(manager->backgroundMusic(), manager->audioSourceForChannel(0));
    EXPECT_FALSE(manager->audioSourceForChannel(1)->backgroundMusic());
    EXPECT_TRUE(manager->soundEngine()->functioning());
    EXPECT_FALSE(manager->isDeviceMuted());
    session().setAudioRoute("");
    EXPECT_TRUE(manager->isDeviceMuted());
    engine::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(&counter);
    CDAudioManager::end();
    EXPECT_EQ(nullptr, session().delegate());
}

TEST_F(CDAudioManagerTest, BackgroundMusicPlaysPausesResumesAndStops) {
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    manager->playBackgroundMusic(music_, true);
    CDLongAudioSource* music = manager->backgroundMusic();
    ASSERT_NE(nullptr, music->audioSourcePlayer());
    EXPECT_EQ(-1, music->audioSourcePlayer()->numberOfLoops());
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
    manager->pauseBackgroundMusic();
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    EXPECT_TRUE(music->paused());
    manager->resumeBackgroundMusic();
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
    manager->stopBackgroundMusic();
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    manager->resumeBackgroundMusic();
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());

    manager->playBackgroundMusic(music_, false);
    EXPECT_EQ(0, music->audioSourcePlayer()->numberOfLoops());
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, PlayingTheLoadedFileAgainRewindsInsteadOfReloading) {
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    manager->playBackgroundMusic(music_, true);
    AVAudioPlayer* player = manager->backgroundMusic()->audioSourcePlayer();
    player->setCurrentTime(1.25);
    manager->playBackgroundMusic(music_, true);
    EXPECT_EQ(player, manager->backgroundMusic()->audioSourcePlayer());
    EXPECT_DOUBLE_EQ(0.0, player->currentTime());
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());

    const std::string other = sounds_.wav16("other.wav", 1, 22050);
    manager->playBackgroundMusic(other, true);
    EXPECT_EQ(other, manager->backgroundMusic()->audioSourceFilePath());
    EXPECT_DOUBLE_EQ(1.0, manager->backgroundMusic()->audioSourcePlayer()->duration());
}

TEST_F(CDAudioManagerTest, OtherAudioOrMuteLoadsMusicWithoutPlayingIt) {
    session().setOtherAudioIsPlaying(true);
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusicIfNoOtherAudio);
    manager->playBackgroundMusic(music_, true);
    EXPECT_EQ(1, manager->backgroundMusic()->state());
    EXPECT_NE(nullptr, manager->backgroundMusic()->audioSourcePlayer());
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    // Effects still play.
    CDSoundEngine* effects = manager->soundEngine();
    ASSERT_TRUE(effects->loadBuffer(0, sounds_.wav16("fx.wav")));
    EXPECT_EQ(effects->sourceIdAt(0), effects->playSound(0, 0, 1.0f, 0.0f, 1.0f, false));
    CDAudioManager::end();

    session().setOtherAudioIsPlaying(false);
    manager = start(CDAudioManager::kModeFxPlusMusicIfNoOtherAudio);
    manager->setMute(true);
    manager->playBackgroundMusic(music_, true);
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(0.0f, manager->backgroundMusic()->audioSourcePlayer()->volume());
    manager->setMute(false);
    EXPECT_FLOAT_EQ(1.0f, manager->backgroundMusic()->audioSourcePlayer()->volume());
}

TEST_F(CDAudioManagerTest, MissingMusicFileCountsAsLoadedAndPlaysNothing) {
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    for (const std::string& path : {sounds_.path() + "/absent.mp3", sounds_.text("broken.ogg")}) {
        manager->playBackgroundMusic(path, true);
        EXPECT_EQ(1, manager->backgroundMusic()->state());
        EXPECT_EQ(nullptr, manager->backgroundMusic()->audioSourcePlayer());
        EXPECT_FALSE(manager->isBackgroundMusicPlaying());
        manager->pauseBackgroundMusic();
        manager->resumeBackgroundMusic();
        EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    }
}

TEST_F(CDAudioManagerTest, MuteAndEnableReachTheEngineAndEveryChannel) {
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    manager->playBackgroundMusic(music_, true);
    manager->setMute(true);
    EXPECT_TRUE(manager->soundEngine()->mute());
    EXPECT_TRUE(manager->audioSourceForChannel(0)->mute());
    EXPECT_TRUE(manager->audioSourceForChannel(1)->mute());
    manager->setEnabled(false);
    EXPECT_FALSE(manager->soundEngine()->enabled());
    EXPECT_FALSE(manager->audioSourceForChannel(1)->enabled());
    // A disabled source is paused and rewound; enabling it does not start it.
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    EXPECT_DOUBLE_EQ(0.0, manager->backgroundMusic()->audioSourcePlayer()->currentTime());
    manager->setEnabled(true);
    EXPECT_TRUE(manager->audioSourceForChannel(0)->enabled());
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    manager->backgroundMusic()->play();
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, InterruptionDropsTheContextAndItsEndBringsMusicBack) {
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    manager->playBackgroundMusic(music_, true);
    ASSERT_EQ(manager->soundEngine()->openALContext(), alcGetCurrentContext());
    session().beginInterruption();
    EXPECT_EQ(nullptr, alcGetCurrentContext());
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    EXPECT_FALSE(session().isActive());
    session().failNextActivations(1);
    session().endInterruption();
    EXPECT_TRUE(session().isActive());
    EXPECT_EQ(manager->soundEngine()->openALContext(), alcGetCurrentContext());
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, EndedInterruptionLeavesMusicAloneWhenItMayNotPlay) {
    session().setOtherAudioIsPlaying(true);
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusicIfNoOtherAudio);
    manager->preloadBackgroundMusic(music_);
    manager->backgroundMusic()->play();
    ASSERT_TRUE(manager->isBackgroundMusicPlaying());
    session().beginInterruption();
    session().endInterruption();
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, EffectDuringAnInterruptionRestoresTheContext) {
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    CDSoundEngine* effects = manager->soundEngine();
    ASSERT_TRUE(effects->loadBuffer(0, sounds_.wav16("fx.wav")));
    manager->audioSessionInterrupted();
    ASSERT_EQ(nullptr, alcGetCurrentContext());
    EXPECT_EQ(CD_NO_SOURCE, effects->playSound(0, 0, 1.0f, 0.0f, 1.0f, false));
    EXPECT_EQ(effects->openALContext(), alcGetCurrentContext());
    EXPECT_NE(CD_NO_SOURCE, effects->playSound(0, 0, 1.0f, 0.0f, 1.0f, false));
}

TEST_F(CDAudioManagerTest, ResignBehavioursOnTheApplicationNotifications) {
    const struct {
        int behaviour;
        bool playsWhileResigned;
        bool playsAfterReturn;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
        manager->setResignBehavior(c.behaviour, true);
        manager->playBackgroundMusic(music_, true);
        post(UIApplicationWillResignActiveNotification);
        EXPECT_EQ(AVAudioSessionCategoryAmbient, session().category());
        EXPECT_EQ(c.playsWhileResigned, manager->isBackgroundMusicPlaying());
        EXPECT_EQ(c.behaviour == 1, manager->backgroundMusic()->systemPaused());
        EXPECT_FALSE(manager->audioSourceForChannel(1)->systemPaused());
        post(UIApplicationDidBecomeActiveNotification);
        EXPECT_EQ(AVAudioSessionCategorySoloAmbient, session().category());
        EXPECT_EQ(c.playsAfterReturn, manager->isBackgroundMusicPlaying());
        EXPECT_FALSE(manager->backgroundMusic()->systemPaused());
        post(UIApplicationWillTerminateNotification);
        EXPECT_FALSE(manager->isBackgroundMusicPlaying());
        CDAudioManager::end();
    }
}

TEST_F(CDAudioManagerTest, ApplicationNotificationsAreIgnoredUntilAskedFor) {
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    manager->setResignBehavior(CDAudioManager::kResignStop, false);
    manager->playBackgroundMusic(music_, true);
    post(UIApplicationWillResignActiveNotification);
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
    EXPECT_EQ(AVAudioSessionCategorySoloAmbient, session().category());
    // Becoming active without having resigned changes nothing.
    manager->applicationDidBecomeActive();
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, CompletionListenerHearsTheEndOfTheMusic) {
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    CompletionListener listener;
    manager->setBackgroundMusicCompletionListener(&listener, static_cast<SEL_CDCompletion>(&CompletionListener::done));
    manager->playBackgroundMusic(sounds_.wav16("jingle.wav", 1, 1100), false);
    for (int pass = 0; pass < 400 && listener.calls == 0 && NSRunLoop::mainRunLoop().runOnce(); ++pass) {
    }
    EXPECT_EQ(1, listener.calls);
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, BundleRelativeMusicPathsResolve) {
    const std::string previousBundle = NSBundle::mainBundle().bundlePath();
    NSBundle::setMainBundlePath(sounds_.path());
    sounds_.wav16("sound/theme.wav", 1, 100);
    CDAudioManager* manager = start(CDAudioManager::kModeFxPlusMusic);
    manager->playBackgroundMusic("sound/theme.wav", false);
    EXPECT_NE(nullptr, manager->backgroundMusic()->audioSourcePlayer());
    EXPECT_EQ("sound/theme.wav", manager->backgroundMusic()->audioSourceFilePath());
    manager->playBackgroundMusic("sound/absent.wav", false);
    EXPECT_EQ(nullptr, manager->backgroundMusic()->audioSourcePlayer());
    NSBundle::setMainBundlePath(previousBundle);
}

class CDBufferManagerTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        engine_ = new CDSoundEngine();
        buffers_ = new CDBufferManager(engine_);
    }
    void TearDown() override {
        buffers_->release();
        engine_->release();
        PoolTest::TearDown();
    }
    SoundDirectory sounds_;
    CDSoundEngine* engine_ = nullptr;
    CDBufferManager* buffers_ = nullptr;
};

TEST_F(CDBufferManagerTest, OneIdPerFileAndFreedIdsReused) {
    const std::string a = sounds_.wav16("a.wav"), b = sounds_.wav16("b.wav"), c = sounds_.wav16("c.wav");
    EXPECT_EQ(-1, buffers_->bufferForFile(a, false));
    EXPECT_EQ(0, buffers_->bufferForFile(a, true));
    EXPECT_EQ(0, buffers_->bufferForFile(a, true));
    EXPECT_EQ(0, buffers_->bufferForFile(a, false));
    EXPECT_EQ(1, buffers_->bufferForFile(b, true));
    buffers_->releaseBufferForFile(a);
    EXPECT_FALSE(engine_->validateBufferId(0));
    EXPECT_EQ(-1, buffers_->bufferForFile(a, false));
    EXPECT_EQ(0, buffers_->bufferForFile(c, true));
    EXPECT_TRUE(engine_->validateBufferId(0));
    buffers_->releaseBufferForFile(sounds_.path() + "/never.wav");
    EXPECT_EQ(2, buffers_->bufferForFile(a, true));
}

TEST_F(CDBufferManagerTest, FailedLoadGivesMinusOneAndReturnsTheId) {
    EXPECT_EQ(-1, buffers_->bufferForFile(sounds_.path() + "/missing.wav", true));
    EXPECT_EQ(-1, buffers_->bufferForFile(sounds_.text("junk.mp3"), true));
    EXPECT_EQ(0, buffers_->bufferForFile(sounds_.wav16("ok.wav"), true));
    EXPECT_EQ(1, buffers_->bufferForFile(sounds_.wav16("next.wav"), true));
}

}  // namespace
