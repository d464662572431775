#include "UIKit/UIDrawing.h"

#include "CoreGraphics/CGContext.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The ink a text leaves, drawn as the screen draws it (points at scale 2) into a box of the given
// width at the top left of a wide bitmap.
int inkOf(const std::string& text, CGFloat boxWidth) {
    const int width = 800, height = 60;
    std::vector<uint8_t> pixels(size_t(width) * height * 4, 0);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(pixels.data(), size_t(width), size_t(height), 8, size_t(width) * 4,
                                                 space, kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
    CGColorSpaceRelease(space);
    CGContextTranslateCTM(context, 0, height);
    CGContextScaleCTM(context, 2, -2);
    UIDrawText(context, text, CGRectMake(0, 0, boxWidth, 20), *UIFont::systemFontOfSize(13), UITextAlignmentLeft,
               UIColorRGBA{0, 0, 0, 1});
    CGContextRelease(context);
    int ink = 0;
    for (size_t i = 3; i < pixels.size(); i += 4) ink += pixels[i] > 0;
    return ink;
}

// A box as wide as the measure of its text on a screen of scale 2 shows the whole text on its one
// line, as a box with room to spare does: no last character goes to a line the box cannot show.
TEST(UIDrawingTest, ATextShowsWholeInTheBoxItsMeasureGives) {
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat scale = UIScreen::mainScreen()->scale();
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    for (const char* text : {"400-800-1234", "800012345", "www.example.com", "客服热线", "Dravoyxa825189"}) {
        SCOPED_TRACE(text);
        const CGSize measured = UIMeasureText(text, *UIFont::systemFontOfSize(13), 1e6);
        EXPECT_EQ(inkOf(text, std::ceil(measured.width)), inkOf(text, 300));
    }
    UIScreen::mainScreen()->configure(screen, scale);
}

}  // namespace
