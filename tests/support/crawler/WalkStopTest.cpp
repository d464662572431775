// A stop asked for from outside (INT or TERM, as ctest's time-out and scripts/test-under-load send
// it) ends the walk with the app, through the run loop as it ends the client: the walk neither
// starts the client again nor walks on.
#include "testsupport/HomePageTest.h"
#include "testsupport/SceneCrawler.h"
#include "testsupport/SceneCrawlerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace {

// Frames the walk may still step once the stop came: it stops at the next frame it asks for, and
// any page would take more than these to walk.
const unsigned kFramesAfterTheStop = 30;

bool videoLayerTakesTheSignal(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

class WalkStopTest : public testsupport::HomePageTest {};

TEST_F(WalkStopTest, ATerminationSignalEndsTheWalkAtTheNextFrame) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        if (driver.appEnded()) {
            driver.stop();
            ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")), player()))
                << driver.lastError();
        }
        // Else the signal would end this test's process on the spot.
        ASSERT_TRUE(videoLayerTakesTheSignal(signal));
        testsupport::SceneCrawlSettings settings =
            testsupport::demoWorldCrawl(driver, world, world.clientOptions(home.file("home")), "", player());
        testsupport::SceneCrawler* walk = nullptr;
        unsigned stoppedAt = 0;
        // Stopped as soon as the walk tells its first step.
        settings.log = [&](const std::string&) {
            if (stoppedAt) return;
            stoppedAt = walk->framesStepped();
            raise(signal);
        };
        testsupport::SceneCrawler crawler(driver, settings);
        walk = &crawler;
        EXPECT_FALSE(crawler.crawl());
        ASSERT_NE(stoppedAt, 0u) << "the walk told nothing";
        EXPECT_TRUE(driver.appEnded());
        EXPECT_LE(crawler.framesStepped() - stoppedAt, kFramesAfterTheStop);
        const std::vector<std::string> faults = crawler.walkFaults();
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string& fault) {
            return fault.find("the app ended") != std::string::npos;
        })) << testing::PrintToString(faults);
    }
}

}  // namespace
