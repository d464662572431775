#ifndef CLASSES_APP_FRAMELIMIT_H
#define CLASSES_APP_FRAMELIMIT_H

#include "cocoa/CCObject.h"

#include <functional>

// Stops the main run loop once the GL view has presented a given number of frames.
class FrameLimit : public engine::CCObject {
public:
    // presented tells how many frames have been shown so far.
    FrameLimit(long frames, std::function<long()> presented);

    // Checks once per frame, before the frame is drawn.
    void update(float dt) override;

private:
    long m_frames;
    std::function<long()> m_presented;
};

#endif
