// The headless tour of scripts/run: starts the client in this process with the client's own options
// (--bundle, --home, --web-base, --screenshot-dir) and walks the road of a new player through the
// screens by itself: the start-up, the login page, an account registered on the account pages, the
// opening, hero selection and the home page. Then it walks as the crawler test does: the demo player
// on a demo world of its own, from the home page by clicks to every page and dialog, each control
// tapped. It leaves a PNG of each scene, page and dialog in the screenshot directory, named after
// it, the walk's report beside them (report.txt) and the layout check's findings on every page and
// dialog of the walk (layout.txt).
#include "DevServerFixture.h"
#include "HeroSelectionSteps.h"
#include "LayoutCheck.h"
#include "PlayerRoad.h"
#include "SceneCrawler.h"
#include "SceneCrawlerWorld.h"
#include "SettledPage.h"
#include "UIDriver.h"

#include "LoginPage.h"
#include "utilities/CommandLine.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// In a sanitized build (the test tree) the leak check at exit passes over fontconfig's own blocks:
// it keeps its patterns behind a shifted pointer the check cannot follow, and the text layout's
// font-sorting threads still hold some when the program ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
#endif

namespace {

using testsupport::UIDriver;

const char kTourEmail[] = "tour@cardgame.local";
const char kTourPassword[] = "tour-pass";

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
                testsupport::tapEnter(driver) && testsupport::awaitOpening(driver) &&
                testsupport::SettledPage::awaitOnce(driver);
     }},
    {"select_hero_page",
     [](UIDriver& driver) {
         return testsupport::skipOpening(driver) && testsupport::pickHeroAndName(driver, 1, "Zhen");
     }},
    {"select_hero_anim",
     [](UIDriver& driver) { return testsupport::confirmHero(driver) && testsupport::SettledPage::awaitOnce(driver); }},
    {"homepage",
     [](UIDriver& driver) {
         return testsupport::leaveHeroPresentation(driver) && testsupport::SettledPage::awaitOnce(driver);
     }},
};

// The crawl over the demo world, its home beside the road's; false when the walk broke off.
bool crawlDemoWorld(UIDriver& driver, ClientOptions options) {
    testsupport::DevServerFixture world;
    if (!world.start()) {
        std::fprintf(stderr, "demo_tour: the demo world did not start: %s\n", world.error().c_str());
        return false;
    }
    options.home = options.homeOrDefault() + "/crawl";
    if (!testsupport::startAtDemoHome(driver, world, options)) {
        std::fprintf(stderr, "demo_tour: %s\n", driver.lastError().c_str());
        return false;
    }
    testsupport::SceneCrawlSettings settings =
        testsupport::demoWorldCrawl(driver, world, options, options.screenshotDir);
    settings.log = [](const std::string& line) { std::printf("demo_tour: %s\n", line.c_str()); };
    testsupport::LayoutCheck layout(driver);
    settings.pictured = [&layout](const std::string& page) { layout.checkShown(page); };
    testsupport::SceneCrawler crawler(driver, settings);
    const bool walked = crawler.crawl();
    const std::string report = options.screenshotDir + "/report.txt";
    crawler.writeReport(report, testsupport::unreachedReport(crawler));
    layout.writeReport(options.screenshotDir + "/layout.txt");
    std::printf(
        "demo_tour: %zu scenes reached, %zu controls without an effect, %zu layout findings; the reports are "
        "%s and layout.txt beside it\n",
        crawler.reachedScenes().size(), crawler.deadControls().size(), layout.findings().size(), report.c_str());
    driver.stop();
    return walked;
}

// A stop asked for from outside (Ctrl-C, kill, a closed terminal) ends the tour at once, whatever
// it is waiting for: everything it started (the client, the demo world's server) lives in this
// process and ends with it.
void stopAtOnce(int signal) {
    static const char kStopped[] = "demo_tour: stopped\n";
    if (write(STDERR_FILENO, kStopped, sizeof kStopped - 1) < 0) {
        // Nothing more can be told.
    }
    _exit(128 + signal);
}

// Set before the client starts, so the video layer leaves these signals to the tour.
void stopAtOnceOnSignals() {
    struct sigaction action {};
    action.sa_handler = stopAtOnce;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// The pictures and the reports of the last tour go once this one's options are taken; what else the
// directory holds stays.
void clearLastGallery(const std::string& directory) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file(error) &&
            (extension == ".png" || entry.path().filename() == "report.txt" || entry.path().filename() == "layout.txt"))
            std::filesystem::remove(entry.path(), error);
    }
}

std::string usage() {
    return std::string(
               "usage: demo_tour --screenshot-dir DIR [OPTION]...\n"
               "Walks a new player's road through the client's scenes offscreen, then every page and dialog\n"
               "of the demo player by taps, and leaves a PNG of each and a report in DIR. The client's options:\n") +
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
    stopAtOnceOnSignals();
    clearLastGallery(options.screenshotDir);
    UIDriver driver;
    bool passed = driver.start(options);
    for (const TourStop& stop : kTour) {
        if (!passed) break;
        passed = stop.reach(driver) && driver.saveFrame(options.screenshotDir + "/" + stop.name + ".png");
        if (passed) std::printf("demo_tour: passed the %s scene\n", stop.name);
    }
    if (!passed) std::fprintf(stderr, "demo_tour: %s\n", driver.lastError().c_str());
    passed = passed && crawlDemoWorld(driver, options);
    driver.stop();
    return passed ? 0 : 1;
}
