#include "GLES/FramePlacement.h"

FramePlacement FramePlacement::fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
    FramePlacement placement;
    if (frameWidth <= 0 || frameHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return placement;
    // The window is wider than the frame (bars left and right) or taller (bars above and below).
    if (long(windowWidth) * frameHeight > long(windowHeight) * frameWidth) {
        placement.height = windowHeight;
        placement.width = int(long(windowHeight) * frameWidth / frameHeight);
    } else {
        placement.width = windowWidth;
        placement.height = int(long(windowWidth) * frameHeight / frameWidth);
    }
    placement.x = (windowWidth - placement.width) / 2;
    placement.y = (windowHeight - placement.height) / 2;
    return placement;
}

void FramePlacement::toFrame(int frameWidth, int frameHeight, float& windowX, float& windowY) const {
    if (width <= 0 || height <= 0) return;
    windowX = (windowX - float(x)) * float(frameWidth) / float(width);
    windowY = (windowY - float(y)) * float(frameHeight) / float(height);
}
