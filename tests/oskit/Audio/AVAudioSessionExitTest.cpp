// The audio session at the end of a program: players leave it from the exit handlers and static
// objects of the code that owns them, made before or after the session's first use.
#include "Audio/AVAudioSession.h"

#include "testsupport/ExitingChild.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class QuietClient : public AVAudioSessionClient {
public:
    void sessionInterruptionBegan() override {}
    void sessionInterruptionEnded() override {}
};

QuietClient g_client;

// In the child: an exit handler that takes the client out of the session, registered before the
// session's first use, then the client joining the session, and the program's end.
void joinAndExit() {
    std::atexit([] { AVAudioSession::sharedInstance().removeClient(&g_client); });
    AVAudioSession::sharedInstance().addClient(&g_client);
    std::exit(0);
}

TEST(AVAudioSessionExitTest, AClientLeavingFromAnExitHandlerOfEarlierCodeFindsTheSession) {
    testsupport::ExitingChild child;
    EXPECT_EXIT(joinAndExit(), ::testing::ExitedWithCode(0), child.noSanitizerReport());
}

}  // namespace
