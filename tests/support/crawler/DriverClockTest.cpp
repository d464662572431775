// The client the driver steps reads its device time from the driver's manual clock: the server's
// time it reckons from it (every countdown and cool-down it shows) moves with the frames stepped,
// not with how long the machine took to step them.
#include "Foundation/NSRunLoop.h"
#include "ServerTime.h"
#include "base/net/xtea.h"
#include "devserver/WorldClock.h"
#include "testsupport/HomePageTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Frames of a second of the manual clock: the app draws thirty a second.
const int kFramesPerSecond = 30;
// Far more seconds than the frames take on any machine, and fewer than on a loaded one.
const int kSeconds = 30;

class DriverClockTest : public testsupport::HomePageTest {};

TEST_F(DriverClockTest, TheServerTimeTheClientReckonsMovesWithTheFramesStepped) {
    ASSERT_TRUE(ServerTime::isServerTimeSynced());
    const uint32_t before = ServerTime::getInstance()->getCurrentTime();
    ASSERT_TRUE(driver.step(kSeconds * kFramesPerSecond)) << driver.lastError();
    EXPECT_EQ(ServerTime::getInstance()->getCurrentTime() - before, uint32_t(kSeconds));
}

// The demo world reckons its cool-downs with the same seconds: a cool-down the client shows as over
// is over on the server too (the lottery's free draw, offered again once its ten minutes have run).
TEST_F(DriverClockTest, TheWorldCountsTheSameSecondsAsTheClient) {
    const std::time_t world = devserver::worldNow();
    const uint32_t client = ServerTime::getInstance()->getCurrentTime();
    ASSERT_TRUE(driver.step(kSeconds * kFramesPerSecond)) << driver.lastError();
    EXPECT_EQ(devserver::worldNow() - world, std::time_t(kSeconds));
    EXPECT_EQ(ServerTime::getInstance()->getCurrentTime() - client, uint32_t(kSeconds));
}

// The device's clock starts at one moment in every run, within the demo world's dated offers: what the
// client reckons from it (a countdown, the seed of a random draw) is the same whenever the test runs.
TEST_F(DriverClockTest, TheDeviceClockStartsAtTheSameMomentInEveryRun) {
    const double stepped = NSRunLoop::mainRunLoop().clock().now() - 1000.0;
    EXPECT_EQ(ServerTime::deviceNow(), std::time_t(1780286400 + stepped)) << "1 June 2026, 04:00 UTC";
}

// The frames the client and the demo world's server encipher take no draw from the game's random
// numbers: which thread enciphers first changes none of the game's draws.
TEST_F(DriverClockTest, EncipheringAFrameTakesNoDrawFromTheGamesRandomNumbers) {
    std::srand(7);
    const int first = std::rand();
    std::srand(7);
    const char body[] = "a frame's body";
    std::vector<char> out(xteaEncryptCapacity(sizeof body));
    ASSERT_GT(xteaEncrypt(body, sizeof body, out.data(), uint32_t(out.size()), "0123456789abcdef"), 0);
    EXPECT_EQ(std::rand(), first);
}

}  // namespace
