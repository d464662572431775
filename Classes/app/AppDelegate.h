#ifndef CLASSES_APP_APPDELEGATE_H
#define CLASSES_APP_APPDELEGATE_H

#include "platform/ios/CCApplication.h"

// The game's application object.
class AppDelegate : public engine::CCApplication {
public:
    // Ends the sound engine while the platform's audio services are still there.
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The resource search paths, in the order the game looks things up.
    static void setResourceSearchPaths();
};

#endif
