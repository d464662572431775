#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "AppDelegate.h"
#include "CCDirector.h"
#include "ClientOptions.h"
#include "FrameLimit.h"
#include "CCScheduler.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSRunLoop.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"
#include "platform/ios/EAGLView.h"

namespace {

AppDelegate s_application;

// The system's application events, passed on to the director and the game as the device does.
class ApplicationEvents : public UIApplicationDelegate {
public:
    void applicationWillResignActive(UIApplication*) override { engine::CCDirector::sharedDirector()->pause(); }
    void applicationDidBecomeActive(UIApplication*) override { engine::CCDirector::sharedDirector()->resume(); }
    void applicationDidEnterBackground(UIApplication*) override { s_application.applicationDidEnterBackground(); }
    void applicationWillEnterForeground(UIApplication*) override { s_application.applicationWillEnterForeground(); }
};

bool prepareSandbox(const ClientOptions& options) {
    bool isDirectory = false;
    if (!options.bundle.empty()) {
        if (!NSFileManager::defaultManager().fileExistsAtPath(options.bundle, &isDirectory) || !isDirectory) {
            std::fprintf(stderr, "client: bundle directory %s not found\n", options.bundle.c_str());
            return false;
        }
        NSBundle::setMainBundlePath(options.bundle);
    }
    const std::string home = options.homeOrDefault();
    if (!NSFileManager::defaultManager().createDirectoryAtPath(home, true)) {
        std::fprintf(stderr, "client: cannot make the home directory %s\n", home.c_str());
        return false;
    }
    NSSetHomeDirectory(home);
    return true;
}

// The last presented frame as DIR/screenshot.png.
bool writeScreenshot(const std::string& directory) {
    if (!NSFileManager::defaultManager().createDirectoryAtPath(directory, true)) {
        std::fprintf(stderr, "client: cannot make the screenshot directory %s\n", directory.c_str());
        return false;
    }
    const std::string path = directory + "/screenshot.png";
    const PresentedFrame& frame = engine::EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    if (frame.empty() || !frame.writePNG(path)) {
        std::fprintf(stderr, "client: no frame written to %s\n", path.c_str());
        return false;
    }
    std::printf("client: screenshot %s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ClientOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr,
                     "client: %s\nusage: client [--bundle DIR] [--home DIR] [--headless] [--frames N] "
                     "[--screenshot-dir DIR]\n",
                     error.c_str());
        return 2;
    }
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!prepareSandbox(options)) return 1;

    // A Retina phone screen: 320 x 480 points, 640 x 960 pixels.
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    const CGRect bounds = CGRectMake(0, 0, 320, 480);
    UIWindow window(bounds);
    std::unique_ptr<engine::EAGLView> glView =
        engine::EAGLView::viewWithFrame(bounds, kEAGLColorFormatRGBA8, GL_DEPTH_COMPONENT16_OES);
    if (!glView) {
        std::fprintf(stderr, "client: OpenGL ES 2 is required and could not be set up\n");
        return 1;
    }
    window.addSubview(glView.get());
    window.makeKeyAndVisible();
    glView->layoutIfNeeded();

    ApplicationEvents events;
    UIApplication& application = UIApplication::sharedApplication();
    application.setDelegate(&events);
    application.startEventDelivery(NSRunLoop::mainRunLoop());

    engine::CCApplication::sharedApplication()->run();

    FrameLimit* limit = nullptr;
    if (options.frames > 0) {
        limit = new FrameLimit(options.frames);
        engine::CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(limit, 0, false);
    }
    NSRunLoop::mainRunLoop().run();
    application.stopEventDelivery();
    application.setDelegate(nullptr);

    bool written = options.screenshotDir.empty() || writeScreenshot(options.screenshotDir);
    std::printf("client: %u frames presented\n", engine::CCDirector::sharedDirector()->getTotalFrames());

    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    if (limit) {
        director->getScheduler()->unscheduleUpdateForTarget(limit);
        limit->release();
    }
    director->end();
    director->mainLoop();
    glView->removeFromSuperview();
    return written ? 0 : 1;
}
