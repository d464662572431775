// The headless tour of scripts/run: starts the client in this process with the client's own options
// (--bundle, --home, --web-base, --screenshot-dir) and walks the road of a new player through the
// screens by itself: the start-up, the login page, an account registered on the account pages, the
// opening, hero selection and the home page. It leaves a PNG of each scene in the screenshot
// directory, named after the scene.
#include "HeroSelectionSteps.h"
#include "PlayerRoad.h"
#include "UIDriver.h"

#include "LoginPage.h"
#include "utilities/CommandLine.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

using testsupport::UIDriver;

const char kTourEmail[] = "tour@cardgame.local";
const char kTourPassword[] = "tour-pass";
// The frames a scene's entrance takes before its picture.
const int kSettleFrames = 30;

// One stop of the tour: the screenshot's name and the player's steps that lead there.
struct TourStop {
    const char* name;
    std::function<bool(UIDriver&)> reach;
};

LoginPage* g_loginPage = nullptr;

const TourStop kTour[] = {
    // The loading scene while the tables load, with the percentage on screen.
    {"loadingscene", testsupport::awaitLoadingTables},
    // The end of the start-up: the notice answered and the login page on the loading scene.
    {"loginpage", [](UIDriver& driver) { return (g_loginPage = testsupport::awaitLoginPage(driver)) != nullptr; }},
    // A new account, and the opening its first login brings.
    {"openAnimationPage",
     [](UIDriver& driver) {
         return testsupport::registerAccount(driver, g_loginPage, kTourEmail, kTourPassword) &&
                testsupport::tapEnter(driver) && testsupport::awaitOpening(driver) && driver.step(kSettleFrames);
     }},
    {"select_hero_page",
     [](UIDriver& driver) {
         return testsupport::skipOpening(driver) && testsupport::pickHeroAndName(driver, 1, "Zhen");
     }},
    {"select_hero_anim",
     [](UIDriver& driver) { return testsupport::confirmHero(driver) && driver.step(kSettleFrames); }},
    {"homepage",
     [](UIDriver& driver) { return testsupport::leaveHeroPresentation(driver) && driver.step(kSettleFrames); }},
};

std::string usage() {
    return std::string(
               "usage: demo_tour --screenshot-dir DIR [OPTION]...\n"
               "Walks a new player's road through the client's scenes offscreen and leaves a PNG of each\n"
               "scene in DIR. The client's options:\n") +
           ClientOptions::kOptionsUsage;
}

}  // namespace

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const CommandLine line("demo_tour", usage());
    ClientOptions options;
    if (const std::optional<int> status = options.parse(argc, argv, line)) return *status;
    if (options.screenshotDir.empty()) return line.refuse("--screenshot-dir is required");
    if (!options.findInstalledBundle())
        return line.refuse("no game bundle is installed beside the program: give one with --bundle DIR");
    options.headless = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    UIDriver driver;
    bool passed = driver.start(options);
    for (const TourStop& stop : kTour) {
        if (!passed) break;
        passed = stop.reach(driver) && driver.saveFrame(options.screenshotDir + "/" + stop.name + ".png");
        if (passed) std::printf("demo_tour: passed the %s scene\n", stop.name);
    }
    if (!passed) std::fprintf(stderr, "demo_tour: %s\n", driver.lastError().c_str());
    driver.stop();
    return passed ? 0 : 1;
}
