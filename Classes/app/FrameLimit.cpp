#include "FrameLimit.h"

#include "Foundation/NSRunLoop.h"

#include <utility>

FrameLimit::FrameLimit(long frames, std::function<long()> presented)
    : m_frames(frames), m_presented(std::move(presented)) {}

void FrameLimit::update(float) {
    // The frame being updated is drawn before the run loop sees the stop.
    if (m_presented() + 1 >= m_frames) {
        NSRunLoop::mainRunLoop().stop();
    }
}
