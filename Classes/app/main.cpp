#include <cstdio>
#include <cstdlib>
#include <string>

#include "BundledWorld.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "ClientLauncher.h"
#include "ClientOptions.h"
#include "FrameLimit.h"
#include "utilities/CommandLine.h"

#include "Foundation/NSFileManager.h"
#include "Foundation/NSRunLoop.h"
#include "GLES/WindowState.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// In a sanitized build (the test tree) the leak check at exit passes over fontconfig's own blocks:
// it keeps its patterns behind a shifted pointer the check cannot follow, and the text layout's
// font-sorting threads still hold some when the program ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
#endif

namespace {

std::string usage() {
    return std::string(
               "usage: cardclient [OPTION]...\n"
               "Plays the game: in a window when a display is there, offscreen otherwise.\n") +
           ClientOptions::kOptionsUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // A line written is a line shown, even when the output goes to a file or a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const CommandLine line("cardclient", usage());
    ClientOptions options;
    if (const std::optional<int> status = options.parse(argc, argv, line)) return *status;
    if (!options.findInstalledBundle())
        return line.refuse("no game bundle is installed beside the program: give one with --bundle DIR");
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The GL driver's shader cache goes with the client's other caches, not into one of its own;
    // the driver makes no folder above its own.
    const std::string cache = ClientOptions::cacheDirectory();
    NSFileManager::defaultManager().createDirectoryAtPath(cache, true);
    setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 0);
    // A window is opened at the size and full-screen state it was left in the last time.
    WindowState::setFile(ClientOptions::configDirectory() + "/window.conf");
    // Without a game server named, the installed client plays the demo world the package ships,
    // its state kept in the home.
    BundledWorld world;
    if (options.webBase.empty()) {
        const std::string server = BundledWorld::installedServer();
        if (!server.empty()) {
            if (!world.start(server, options.homeOrDefault() + "/demo-world")) return 1;
            options.webBase = world.webBase();
        }
    }
    ClientLauncher launcher;
    if (!launcher.launch(options)) return 1;

    engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
    FrameLimit* limit = nullptr;
    if (options.frames > 0) {
        limit = new FrameLimit(options.frames, [&launcher] { return launcher.presentedFrames(); });
        scheduler->scheduleUpdateForTarget(limit, 0, false);
    }
    NSRunLoop::mainRunLoop().run();

    // The last presented frame as DIR/screenshot.png.
    const bool written =
        options.screenshotDir.empty() || launcher.writeScreenshot(options.screenshotDir + "/screenshot.png");
    std::printf("cardclient: %ld frames presented\n", launcher.presentedFrames());
    if (limit) {
        scheduler->unscheduleUpdateForTarget(limit);
        limit->release();
    }
    launcher.shutDown();
    return written ? 0 : 1;
}
