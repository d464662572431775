#pragma once

#include "CoreGraphics/CGGeometry.h"

// The device screen. Its size in points and its scale (1, or 2 for Retina) are settings,
// made before the first window or GL surface is created.
class UIScreen {
public:
    static UIScreen* mainScreen();

    CGRect bounds() const { return bounds_; }
    CGFloat scale() const { return scale_; }

    void configure(CGSize pointSize, CGFloat scale);

private:
    UIScreen();

    CGRect bounds_;
    CGFloat scale_;
};
