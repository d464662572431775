#ifndef ENGINE_PLATFORM_IOS_CCDIRECTORCALLER_H
#define ENGINE_PLATFORM_IOS_CCDIRECTORCALLER_H

#include <memory>

class CADisplayLink;

namespace engine {

// Runs the director's main loop from the display link on the main run loop.
class CCDirectorCaller {
public:
    static CCDirectorCaller* sharedDirectorCaller();
    static void destroy();

    ~CCDirectorCaller();

    // Seconds per frame, turned into a whole number of 60 Hz refreshes.
    void setAnimationInterval(double interval);
    void startMainLoop();
    void doCaller(CADisplayLink* sender);

    // The current display link, or null before the main loop starts.
    CADisplayLink* displayLink() const { return displayLink_.get(); }

private:
    CCDirectorCaller() = default;

    std::unique_ptr<CADisplayLink> displayLink_;
    int interval_ = 0;
};

}  // namespace engine

#endif
