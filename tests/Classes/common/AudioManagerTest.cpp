#include <gtest/gtest.h>

#include "AudioManager.h"
#include "SettingDataManager.h"
#include "SimpleAudioEngine.h"
#include "cocoa/CCAutoreleasePool.h"
#include "ios/CDAudioManager.h"
#include "platform/CCFileUtils.h"
#include "platform/ios/CCUserDefault.h"
#include "testsupport/SoundFixtures.h"

using audio::ios::CDAudioManager;

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CCPoolManager::sharedPoolManager()->push();
        for (const char* name :
             {"sound/main_background.mp3", "sound/slave_back_ground.mp3", "sound/levelup.mp3", "sound/button.mp3"})
            m_sounds.wav16(name, 1, 22050);
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_sounds.path()});
        SettingDataManager::getInstance()->setEnableFx(true);
        SettingDataManager::getInstance()->setEnableMusic(true);
    }
    void TearDown() override {
        audio::SimpleAudioEngine::end();
        engine::CCFileUtils::purgeFileUtils();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    // Starts the main background track from the beginning, whatever the manager played before
    // (the sound engine ends between tests, the manager lives on).
    void startMainBackground() {
        m_audio->playMusic(m_audio->getCurrentBackgroundType() == kMusicMainBackground ? kMusicSlaveBackground
                                                                                       : kMusicMainBackground);
        m_audio->playMusic(kMusicMainBackground);
    }
    static bool musicPlaying() { return CDAudioManager::sharedManager()->isBackgroundMusicPlaying(); }

    AudioManager* m_audio = AudioManager::getInstance();
    SoundDirectory m_sounds;
};

TEST_F(AudioManagerTest, MusicTypesLoopOneTrackAndResumeTheCurrentOne) {
    startMainBackground();
    EXPECT_EQ(m_audio->getCurrentBackgroundType(), kMusicMainBackground);
    EXPECT_TRUE(musicPlaying());
    m_audio->pauseMusic();
    EXPECT_FALSE(musicPlaying());
    m_audio->playMusic(kMusicMainBackground);  // the same type resumes
    EXPECT_TRUE(musicPlaying());
    m_audio->playMusic(kMusicSlaveBackground);
    EXPECT_EQ(m_audio->getCurrentBackgroundType(), kMusicSlaveBackground);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(AudioManagerTest, MusicPauseTypesPauseOnlyWithEffectsOn) {
    startMainBackground();
    SettingDataManager::getInstance()->setEnableFx(false);
    m_audio->playMusic(kMusicLevelUp);
    EXPECT_TRUE(musicPlaying());
    SettingDataManager::getInstance()->setEnableFx(true);
    m_audio->playMusic(kMusicLevelUp);
    EXPECT_FALSE(musicPlaying());
    m_audio->resumeMusic();
    EXPECT_TRUE(musicPlaying());
}

TEST_F(AudioManagerTest, SwitchesAndUnknownTypes) {
    startMainBackground();
    SettingDataManager::getInstance()->setEnableMusic(false);
    EXPECT_FALSE(musicPlaying());
    EXPECT_FALSE(engine::CCUserDefault::sharedUserDefault()->getBoolForKey("isEnableMusic", true));
    m_audio->playMusic(kMusicSlaveBackground);  // music off: no start, no change of type
    EXPECT_EQ(m_audio->getCurrentBackgroundType(), kMusicMainBackground);
    m_audio->resumeMusic();
    EXPECT_FALSE(musicPlaying());
    SettingDataManager::getInstance()->setEnableMusic(true);
    EXPECT_TRUE(musicPlaying());
    for (int type : {0, 35, -1}) {
        m_audio->playMusic(type);
        EXPECT_EQ(m_audio->findSound(type), nullptr);
    }
    EXPECT_EQ(m_audio->getCurrentBackgroundType(), kMusicMainBackground);
    ASSERT_NE(m_audio->findSound(13), nullptr);
    EXPECT_EQ(m_audio->findSound(13)->file, m_audio->findSound(12)->file);
    EXPECT_EQ(m_audio->findSound(34)->file, "sound/beauty_love_2.mp3");
}

}  // namespace
