// The headless tour of scripts/run: starts the client in this process with the client's own options
// (--bundle, --home, --web-base, --screenshot-dir), passes its scenes as a player would and leaves
// a PNG of each scene in the screenshot directory, named after the scene.
#include "HeroSelectionSteps.h"
#include "HomePageRoad.h"
#include "UIDriver.h"
#include "devserver/World.h"

#include "LoadingScene.h"
#include "SceneManager.h"
#include "layers_scenes_transitions_nodes/CCScene.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

LoadingScene* loadingScene(testsupport::UIDriver& driver) {
    engine::CCScene* running = driver.runningScene();
    return running ? dynamic_cast<LoadingScene*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
}

// One stop of the tour: the screenshot's name and what must hold on screen before it is taken.
struct TourStop {
    const char* name;
    std::function<bool(testsupport::UIDriver&)> reached;
};

const TourStop kTour[] = {
    // The loading scene while the tables load, with the percentage on screen.
    {"loadingscene",
     [](testsupport::UIDriver& driver) {
         LoadingScene* scene = loadingScene(driver);
         return scene && scene->getChildByTag(LoadingScene::kProgressTag) && scene->getShownPercent() >= 30;
     }},
    // The end of the start-up: the login page on the loading scene.
    {"loginpage",
     [](testsupport::UIDriver& driver) {
         LoadingScene* scene = loadingScene(driver);
         return scene && scene->getLoginPage();
     }},
};

bool visit(testsupport::UIDriver& driver, const TourStop& stop, const std::string& screenshots) {
    return driver.stepUntil([&] { return stop.reached(driver); }, std::string("the ") + stop.name, 3000) &&
           driver.saveFrame(screenshots + "/" + stop.name + ".png");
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
        if (passed) std::printf("demo_tour: passed the %s\n", stop.name);
    }
    if (passed && (passed = testsupport::visitHeroSelection(driver, options.screenshotDir)))
        std::printf("demo_tour: passed the select_hero_page scene\n");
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
