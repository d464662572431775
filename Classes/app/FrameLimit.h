#ifndef CLASSES_APP_FRAMELIMIT_H
#define CLASSES_APP_FRAMELIMIT_H

#include "cocoa/CCObject.h"

// Stops the main run loop once the director has presented a given number of frames.
class FrameLimit : public engine::CCObject {
public:
    explicit FrameLimit(long frames);

    // Checks once per frame, before the frame is drawn.
    void update(float dt) override;

private:
    long m_frames;
};

#endif
