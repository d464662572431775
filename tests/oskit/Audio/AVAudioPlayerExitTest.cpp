// Players still playing when the program ends, as a music player a singleton keeps is: their
// streaming threads must be done with the sound library before its own clean-up at the very end
// of the exit takes its locks away (a stream calling it then stops the program on an assertion).
#include "Audio/AVAudioPlayer.h"

#include "testsupport/ExitingChild.h"
#include "testsupport/SoundFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

std::vector<AVAudioPlayer*> g_leftPlaying;

// In the child: an exit handler made before the first player, so that it runs after the players'
// own; then players left playing, and the program's end. A player whose stream is still running
// when the handler runs ends the child with status 3.
void playAndExit(const SoundDirectory& sounds) {
    std::atexit([] {
        for (AVAudioPlayer* player : g_leftPlaying)
            if (player->isPlaying()) _exit(3);
    });
    for (int i = 0; i < 6; ++i) {
        std::unique_ptr<AVAudioPlayer> player = AVAudioPlayer::playerWithContentsOfURL(
            sounds.wav16("song" + std::to_string(i) + ".wav", 2, 441000), nullptr);
        if (!player || !player->play()) _exit(2);
        g_leftPlaying.push_back(player.release());
    }
    std::exit(0);
}

TEST(AVAudioPlayerExitTest, StreamsOfPlayersLeftPlayingEndBeforeTheSoundLibrarysCleanUp) {
    testsupport::ExitingChild child;
    SoundDirectory sounds;
    for (int run = 0; run < 5; ++run)
        EXPECT_EXIT(playAndExit(sounds), ::testing::ExitedWithCode(0), child.noSanitizerReport()) << "run " << run;
}

}  // namespace
