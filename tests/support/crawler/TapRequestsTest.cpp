// The walk tells a tap that asked the game server something from one that did not by the requests
// the server received meanwhile: what the client sends by itself on a timer is none of a tap's, or
// the tap its timer falls in would count as asking, wherever the walk's frames put the timer.
#include "brel.pb.h"
#include "devserver/GameServer.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/SceneCrawlerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Frames the client is given to send its next keep-alive: many times its interval.
const int kKeepAliveFrames = 3000;

class TapRequestsTest : public testsupport::HomePageTest {
protected:
    size_t keepAlives() {
        const std::vector<devserver::Frame> received = world.server().game().received();
        return size_t(std::count_if(received.begin(), received.end(), [](const devserver::Frame& frame) {
            return frame.command == brel::ID_C2S_KeepAlive;
        }));
    }
};

TEST_F(TapRequestsTest, TheClientsKeepAliveIsNoRequestOfATap) {
    // From one keep-alive to the next the home page stands untouched, what it asks when it opens
    // asked before.
    const size_t first = keepAlives() + 1;
    ASSERT_TRUE(driver.stepUntil([&] { return keepAlives() >= first; }, "a keep-alive", kKeepAliveFrames))
        << driver.lastError();
    const size_t ofTaps = testsupport::requestsOfTaps(world);
    ASSERT_TRUE(driver.stepUntil([&] { return keepAlives() > first; }, "the next keep-alive", kKeepAliveFrames))
        << driver.lastError();
    EXPECT_EQ(testsupport::requestsOfTaps(world), ofTaps);
}

}  // namespace
