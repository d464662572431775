#pragma once

#include "platform/ios/CCApplication.h"

namespace engine {
class CCDirector;
}

namespace testsupport {

// An application object for tests that start the director's animation.
class TestApplication : public engine::CCApplication {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// The launch GL view (640 x 960 pixels, RGBA8, 16-bit depth) installed in the director with the
// 640 x 960 design resolution; null when no GL context can be made.
engine::CCDirector* directorWithLaunchView();

}  // namespace testsupport
