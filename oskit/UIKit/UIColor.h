#pragma once

#include "CoreGraphics/CGGeometry.h"

// A colour with straight alpha, components 0-1.
struct UIColorRGBA {
    CGFloat red, green, blue, alpha;
};

const UIColorRGBA UIColorClear = {0, 0, 0, 0};
