#include <cstdio>
#include <cstdlib>
#include <string>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ClientLauncher.h"
#include "ClientOptions.h"
#include "FrameLimit.h"

#include "Foundation/NSRunLoop.h"

int main(int argc, char** argv) {
    ClientOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr,
                     "client: %s\nusage: client [--bundle DIR] [--home DIR] [--headless] [--frames N] "
                     "[--screenshot-dir DIR] [--web-base URL]\n",
                     error.c_str());
        return 2;
    }
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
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
    std::printf("client: %ld frames presented\n", launcher.presentedFrames());
    if (limit) {
        scheduler->unscheduleUpdateForTarget(limit);
        limit->release();
    }
    launcher.shutDown();
    return written ? 0 : 1;
}
