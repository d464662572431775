#include <gtest/gtest.h>

#include "Audio/AVAudioSession.h"

namespace {

class SessionEvents : public AVAudioSessionDelegate, public AVAudioSessionClient {
public:
    void beginInterruption() override { log += "delegate-begin "; }
    void endInterruption() override { log += "delegate-end "; }
    void sessionInterruptionBegan() override { log += "client-begin "; }
    void sessionInterruptionEnded() override { log += "client-end "; }
    std::string log;
};

class AVAudioSessionTest : public ::testing::Test {
protected:
    void SetUp() override { session().reset(); }
    void TearDown() override { session().reset(); }
    AVAudioSession& session() { return AVAudioSession::sharedInstance(); }
};

TEST_F(AVAudioSessionTest, CategoriesAndActivation) {
    std::string error;
    EXPECT_TRUE(session().setCategory(AVAudioSessionCategorySoloAmbient, &error));
    EXPECT_EQ("AVAudioSessionCategorySoloAmbient", session().category());
    EXPECT_FALSE(session().setCategory("Loud", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(AVAudioSessionCategorySoloAmbient, session().category());

    session().failNextActivations(2);
    EXPECT_FALSE(session().setActive(true, nullptr));
    EXPECT_FALSE(session().setActive(true, nullptr));
    EXPECT_FALSE(session().isActive());
    EXPECT_TRUE(session().setActive(true, nullptr));
    EXPECT_TRUE(session().isActive());
    EXPECT_TRUE(session().setActive(false, nullptr));
    EXPECT_FALSE(session().isActive());
}

TEST_F(AVAudioSessionTest, InterruptionReachesClientsAndDelegateInOrderOnce) {
    SessionEvents events;
    session().setDelegate(&events);
    session().addClient(&events);
    session().beginInterruption();
    session().beginInterruption();
    EXPECT_TRUE(session().isInterrupted());
    session().endInterruption();
    session().endInterruption();
    EXPECT_EQ("client-begin delegate-begin delegate-end client-end ", events.log);
    session().removeClient(&events);
    session().beginInterruption();
    EXPECT_EQ("client-begin delegate-begin delegate-end client-end delegate-begin ", events.log);
}

}  // namespace
