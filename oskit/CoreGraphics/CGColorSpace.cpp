#include "CoreGraphics/CGColorSpace.h"

#include <atomic>

struct CGColorSpace {
    std::atomic<int> references{1};
};

CGColorSpaceRef CGColorSpaceCreateDeviceRGB() { return new CGColorSpace(); }

CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space) {
    if (space) {
        ++space->references;
    }
    return space;
}

void CGColorSpaceRelease(CGColorSpaceRef space) {
    if (space && --space->references == 0) {
        delete space;
    }
}

unsigned CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space) { return space ? 3 : 0; }
