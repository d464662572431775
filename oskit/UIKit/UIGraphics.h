#pragma once

#include "CoreGraphics/CGContext.h"

// The stack of contexts that UIKit drawing (text) draws into; the context is not retained.
void UIGraphicsPushContext(CGContextRef context);
void UIGraphicsPopContext();
// Null when none was pushed.
CGContextRef UIGraphicsGetCurrentContext();
