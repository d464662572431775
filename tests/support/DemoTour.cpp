// The headless tour of scripts/run: starts the client in this process with the client's own options
// (--bundle, --home, --web-base, --screenshot-dir), passes its scenes as a player would and leaves
// a PNG of each scene in the screenshot directory, named after the scene.
#include "HomePageRoad.h"
#include "UIDriver.h"
#include "devserver/World.h"

#include <cstdio>
#include <string>

namespace {

// One scene of the tour: what is tapped there and the label that must change in answer.
struct TourStop {
    const char* scene;
    const char* tapMember;
    const char* answerLabel;
};

const TourStop kTour[] = {
    {"start", "m_pStartItem", "m_pStatusLabel"},
};

bool visit(testsupport::UIDriver& driver, const TourStop& stop, const std::string& screenshots) {
    engine::CCNode* label = nullptr;
    engine::CCNode* item = nullptr;
    const bool found = driver.stepUntil(
        [&] { return (label = driver.findByMember(stop.answerLabel)) && (item = driver.findByMember(stop.tapMember)); },
        std::string("the ") + stop.scene + " scene");
    if (!found) return false;
    const std::string before = testsupport::UIDriver::labelText(label);
    return driver.tap(item) &&
           driver.stepUntil([&] { return testsupport::UIDriver::labelText(label) != before; },
                            std::string(stop.answerLabel) + " to change after tapping " + stop.tapMember) &&
           driver.step(2) && driver.saveFrame(screenshots + "/" + stop.scene + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    ClientOptions options;
    std::string error;
    if (!options.parse(argc, argv, error) || options.screenshotDir.empty()) {
        std::fprintf(stderr, "demo_tour: %s\nusage: demo_tour [client options] --screenshot-dir DIR\n",
                     error.empty() ? "--screenshot-dir is required" : error.c_str());
        return 2;
    }
    options.headless = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testsupport::UIDriver driver;
    bool passed = driver.start(options);
    for (const TourStop& stop : kTour) {
        if (!passed) break;
        passed = visit(driver, stop, options.screenshotDir);
        if (passed) std::printf("demo_tour: passed the %s scene\n", stop.scene);
    }
    if (passed) {
        // The game server's frame key, as the demo world configures it.
        devserver::World world;
        std::string worldError;
        passed = world.load(DEVSERVER_WORLD_DIR, devserver::WorldSwitches(), worldError) &&
                 testsupport::tourHomePage(driver, world.settings()["frame_key"].asString(), options.screenshotDir);
        if (passed) std::printf("demo_tour: passed the homepage scene\n");
        if (!worldError.empty()) std::fprintf(stderr, "demo_tour: %s\n", worldError.c_str());
    }
    if (!passed) std::fprintf(stderr, "demo_tour: %s\n", driver.lastError().c_str());
    driver.stop();
    return passed ? 0 : 1;
}
