#ifndef ENGINE_PLATFORM_IOS_CCDIRECTORCALLER_H
#define ENGINE_PLATFORM_IOS_CCDIRECTORCALLER_H

#include <memory>

class CADisplayLink;

namespace engine {

// Runs the director's main loop on every display-link tick of the main run loop.
class CCDirectorCaller {
public:
    static CCDirectorCaller* sharedDirectorCaller();
    static void destroy();

    // Seconds per frame; the display link fires every (seconds x 60)-th screen refresh.
    void setAnimationInterval(double interval);
    void startMainLoop();
    void doCaller(CADisplayLink* sender);

    int getInterval() const { return m_nInterval; }

private:
    CCDirectorCaller();
    ~CCDirectorCaller();
    void restartDisplayLink();

    std::unique_ptr<CADisplayLink> m_displayLink;
    int m_nInterval;
};

} // namespace engine

#endif
