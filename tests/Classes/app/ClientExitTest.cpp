// The client ended as the executable ends it: the launcher's shutdown, then the end of the process
// with its exit handlers and the destruction of its static objects. Each case plays the client
// against the demo world in a program of its own, so that the exit is that of one client run, and
// wants the status 0 and no sanitizer or leak report from it.
#include "ResourceUpdater.h"
#include "UIKit/UIAlertView.h"
#include "devserver/World.h"
#include "ios/CDAudioManager.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/ExitingChild.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/UIDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

using testsupport::DevServerFixture;
using testsupport::UIDriver;

// How far a case plays the client it starts with the options before it quits; false with the
// reason in the driver's lastError().
using Road = std::function<bool(UIDriver&, const ClientOptions&)>;

struct ExitCase {
    const char* name;
    bool resourceUpdate;
    Road road;
};

void PrintTo(const ExitCase& exitCase, std::ostream* out) { *out << exitCase.name; }

// The resource check offered an update, the manifest is in and the confirmation of its size shown.
bool manifestFetched(UIDriver& driver, const ClientOptions& options) {
    return driver.start(options) &&
           driver.stepUntil(
               [&] { return ResourceUpdater::getInstance()->getFileCount() > 0 && driver.visibleAlert() != nullptr; },
               "the confirmation of the resource update", 1000);
}

// The demo player's home page, its music playing.
bool homePageWithMusic(UIDriver& driver, const ClientOptions& options) {
    return testsupport::startAtHomePage(driver, options) &&
           driver.stepUntil([] { return audio::ios::CDAudioManager::sharedManager()->isBackgroundMusicPlaying(); },
                            "the home page's music");
}

// In the child: the world, the client along the road, the shutdown and the end of the process.
void playAndExit(const ExitCase& exitCase, const std::string& directory) {
    devserver::WorldSwitches switches;
    switches.resourceUpdate = exitCase.resourceUpdate;
    DevServerFixture world(switches);
    bool played = world.start();
    {
        UIDriver driver;
        played = played && exitCase.road(driver, world.clientOptions(directory + "/home"));
        if (!played) std::fprintf(stderr, "not played: %s%s\n", world.error().c_str(), driver.lastError().c_str());
        driver.stop();
    }
    world.stop();
    std::exit(played ? 0 : 1);
}

class ClientExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ClientExitTest, QuitsWithoutASanitizerReport) {
    testsupport::ExitingChild child;
    EXPECT_EXIT(playAndExit(GetParam(), child.scratch()), ::testing::ExitedWithCode(0), child.noSanitizerReport());
}

INSTANTIATE_TEST_SUITE_P(Roads, ClientExitTest,
                         ::testing::Values(ExitCase{"AfterTheResourceManifest", true, manifestFetched},
                                           ExitCase{"AfterTheHomePage", false, homePageWithMusic}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
