#ifndef CLASSES_APP_APPDELEGATE_H
#define CLASSES_APP_APPDELEGATE_H

#include "platform/ios/CCApplication.h"

// The game's application object.
class AppDelegate : public engine::CCApplication {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

#endif
