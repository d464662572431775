#ifndef ENGINE_PLATFORM_IOS_CCAPPLICATION_H
#define ENGINE_PLATFORM_IOS_CCAPPLICATION_H

#include "platform/CCApplicationProtocol.h"

namespace engine {

// The one application object; the game's delegate derives from it.
class CCApplication : public CCApplicationProtocol {
public:
    CCApplication();
    virtual ~CCApplication();

    static CCApplication* sharedApplication();

    // Lets the game set itself up, then starts the display-link main loop; returns 0 without blocking.
    int run();
    // Seconds per frame for the display link.
    void setAnimationInterval(double interval);

    // The first preferred language ("AppleLanguages"), by its language code.
    virtual ccLanguageType getCurrentLanguage();
    virtual TargetPlatform getTargetPlatform();

protected:
    static CCApplication* sm_pSharedApplication;
};

}  // namespace engine

#endif
