#include <gtest/gtest.h>

#include "Audio/AVAudioPlayer.h"
#include "testsupport/SoundFixtures.h"

namespace {

class PlayerEvents : public AVAudioPlayerDelegate {
public:
    void audioPlayerDidFinishPlaying(AVAudioPlayer*, bool successfully) override {
        ++finished;
        lastSuccess = successfully;
    }
    void audioPlayerBeginInterruption(AVAudioPlayer*) override { ++began; }
    void audioPlayerEndInterruption(AVAudioPlayer*) override { ++ended; }

    int finished = 0;
    bool lastSuccess = false;
    int began = 0;
    int ended = 0;
};

// Runs the main run loop until the player has told its delegate that it finished, or gives up.
void runUntilFinished(const PlayerEvents& events) {
    for (int pass = 0; pass < 400 && events.finished == 0; ++pass) {
        if (!NSRunLoop::mainRunLoop().runOnce()) return;
    }
}

class AVAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { AVAudioSession::sharedInstance().reset(); }
    void TearDown() override { AVAudioSession::sharedInstance().reset(); }

    std::unique_ptr<AVAudioPlayer> open(const std::string& path) {
        std::string error;
        std::unique_ptr<AVAudioPlayer> player = AVAudioPlayer::playerWithContentsOfURL(path, &error);
        EXPECT_TRUE(player) << error;
        if (player) player->setDelegate(&events_);
        return player;
    }

    SoundDirectory sounds_;
    PlayerEvents events_;
};

TEST_F(AVAudioPlayerTest, PlaysPausesSeeksAndKeepsItsSettings) {
    std::unique_ptr<AVAudioPlayer> player = open(sounds_.wav16("music.wav", 2, 44100));
    ASSERT_TRUE(player);
    EXPECT_DOUBLE_EQ(2.0, player->duration());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->prepareToPlay());
    EXPECT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying());
    player->pause();
    EXPECT_FALSE(player->isPlaying());
    player->setCurrentTime(1.5);
    EXPECT_DOUBLE_EQ(1.5, player->currentTime());
    player->setCurrentTime(0.0);
    EXPECT_DOUBLE_EQ(0.0, player->currentTime());
    player->setCurrentTime(9.0);
    EXPECT_DOUBLE_EQ(2.0, player->currentTime());
    player->setVolume(0.25f);
    EXPECT_FLOAT_EQ(0.25f, player->volume());
    player->setNumberOfLoops(-1);
    EXPECT_EQ(-1, player->numberOfLoops());
    EXPECT_TRUE(player->play());
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(0, events_.finished);
}

TEST_F(AVAudioPlayerTest, TellsTheDelegateOnTheMainLoopWhenItHasPlayedToTheEnd) {
    std::unique_ptr<AVAudioPlayer> once = open(sounds_.write("once.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 2205));
    ASSERT_TRUE(once);
    PlayerEvents loopingEvents;
    std::unique_ptr<AVAudioPlayer> forever = open(sounds_.wav16("short.wav", 1, 2205));
    ASSERT_TRUE(forever);
    forever->setDelegate(&loopingEvents);
    forever->setNumberOfLoops(-1);
    ASSERT_TRUE(forever->play());
    ASSERT_TRUE(once->play());
    runUntilFinished(events_);
    EXPECT_EQ(1, events_.finished);
    EXPECT_TRUE(events_.lastSuccess);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_DOUBLE_EQ(0.0, once->currentTime());
    EXPECT_TRUE(forever->isPlaying());
    EXPECT_EQ(0, loopingEvents.finished);
    // It plays again from the start.
    EXPECT_TRUE(once->play());
    EXPECT_TRUE(once->isPlaying());
}

TEST_F(AVAudioPlayerTest, InterruptionPausesPlayersAndRefusesPlay) {
    std::unique_ptr<AVAudioPlayer> playing = open(sounds_.wav16("a.wav", 1, 44100));
    PlayerEvents idleEvents;
    std::unique_ptr<AVAudioPlayer> idle = open(sounds_.wav16("b.wav", 1, 44100));
    ASSERT_TRUE(playing && idle);
    idle->setDelegate(&idleEvents);
    ASSERT_TRUE(playing->play());
    AVAudioSession::sharedInstance().beginInterruption();
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_EQ(1, events_.began);
    EXPECT_EQ(0, idleEvents.began);
    EXPECT_FALSE(idle->play());
    AVAudioSession::sharedInstance().endInterruption();
    EXPECT_EQ(1, events_.ended);
    EXPECT_EQ(0, idleEvents.ended);
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_TRUE(playing->play());
}

TEST_F(AVAudioPlayerTest, RefusesFilesItCannotPlay) {
    const std::string cases[] = {sounds_.path() + "/missing.mp3", sounds_.text("notes.wav"),
                                 sounds_.write("surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, 100)};
    for (const std::string& path : cases) {
        std::string error;
        EXPECT_FALSE(AVAudioPlayer::playerWithContentsOfURL(path, &error)) << path;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
