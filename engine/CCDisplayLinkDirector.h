#ifndef ENGINE_CCDISPLAYLINKDIRECTOR_H
#define ENGINE_CCDISPLAYLINKDIRECTOR_H

#include "CCDirector.h"

namespace engine {

// The director driven by the display link: one main-loop pass per tick.
class CCDisplayLinkDirector : public CCDirector {
public:
    CCDisplayLinkDirector();

    virtual void mainLoop() override;
    virtual void setAnimationInterval(double interval) override;
    virtual void startAnimation() override;
    virtual void stopAnimation() override;

    bool isAnimationStopped() const { return m_bInvalid; }

private:
    bool m_bInvalid;
};

}  // namespace engine

#endif
