#include "FrameLimit.h"

#include "CCDirector.h"
#include "Foundation/NSRunLoop.h"

FrameLimit::FrameLimit(long frames) : m_frames(frames) {}

void FrameLimit::update(float) {
    // The frame being updated is drawn before the run loop sees the stop.
    if (static_cast<long>(engine::CCDirector::sharedDirector()->getTotalFrames()) + 1 >= m_frames) {
        NSRunLoop::mainRunLoop().stop();
    }
}
