#pragma once

#include <memory>

#include "CoreGraphics/CGContext.h"

class UIImage;

// The stack of contexts that UIKit drawing (text) draws into; the context is not retained.
void UIGraphicsPushContext(CGContextRef context);
void UIGraphicsPopContext();
// Null when none was pushed.
CGContextRef UIGraphicsGetCurrentContext();

// A new bitmap context of the size in points at the scale (0: the screen's), in UIKit's
// coordinates (origin top left, y down), becomes the current context.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
// The current image context's pixels as an image at its scale; null when none is current.
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
// Ends the current image context.
void UIGraphicsEndImageContext();
