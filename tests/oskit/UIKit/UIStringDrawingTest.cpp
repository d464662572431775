#include "UIKit/UIStringDrawing.h"

#include "CoreGraphics/CGContext.h"
#include "UIKit/UIGraphics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Words of a notice, as many as asked for.
std::string words(size_t count) {
    static const char* const kWords[] = {"the", "servers", "restart", "at", "noon", "for", "maintenance", "today"};
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += kWords[i % 8];
        text += ' ';
    }
    return text;
}

// A bitmap with a context over it in UIKit's coordinates (origin top left, y down), current for
// text drawing while the bitmap lives.
struct Canvas {
    int width, height;
    std::vector<uint8_t> pixels;
    CGContextRef context = nullptr;

    Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * h * 4, 0) {
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        context = CGBitmapContextCreate(pixels.data(), size_t(w), size_t(h), 8, size_t(w) * 4, space,
                                        kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
        CGColorSpaceRelease(space);
        CGContextTranslateCTM(context, 0, h);
        CGContextScaleCTM(context, 1, -1);
        UIGraphicsPushContext(context);
    }
    ~Canvas() {
        UIGraphicsPopContext();
        CGContextRelease(context);
    }
    uint8_t alpha(int x, int row) const { return pixels[(size_t(row) * width + x) * 4 + 3]; }
    int inkedRows(int from, int to) const {
        int rows = 0;
        for (int y = from; y < to; ++y) {
            bool inked = false;
            for (int x = 0; x < width && !inked; ++x) {
                inked = alpha(x, y) > 0;
            }
            rows += inked;
        }
        return rows;
    }
};

std::shared_ptr<UIFont> font() { return UIFont::systemFontOfSize(13); }

TEST(UIStringDrawingTest, OnlyTheLinesThatFitInTheHeightAreLaidOut) {
    const std::string text = words(4000);
    const std::string twice = words(8000);
    const CGSize box = CGSizeMake(200, 100);
    auto cost = [](auto work) {
        const size_t before = UIStringGlyphsLaidOut();
        work();
        return UIStringGlyphsLaidOut() - before;
    };
    CGSize measured{}, measuredTwice{};
    const size_t measuring =
        cost([&] { measured = UIStringSizeWithFont(text, *font(), box, UILineBreakModeWordWrap); });
    const size_t measuringTwice =
        cost([&] { measuredTwice = UIStringSizeWithFont(twice, *font(), box, UILineBreakModeWordWrap); });
    EXPECT_LE(measured.height, box.height);
    EXPECT_EQ(measured.height, measuredTwice.height);
    // Twice the text costs nothing more, and far less than the text holds.
    EXPECT_EQ(measuring, measuringTwice);
    EXPECT_LT(measuring, text.size() / 10);

    Canvas canvas(200, 100);
    const size_t drawing = cost([&] {
        UIStringDrawInRect(text, CGRectMake(0, 0, box.width, box.height), *font(), UILineBreakModeWordWrap,
                           UITextAlignmentLeft);
    });
    EXPECT_EQ(drawing, measuring);
    EXPECT_GT(canvas.inkedRows(0, 100), 0);
}

TEST(UIStringDrawingTest, ARectFarTallerThanTheContextDrawsTheLinesThatShow) {
    // More lines than a cairo surface has rows.
    std::string text = "Line";
    for (int i = 1; i < 3000; ++i) {
        text += "\nLine";
    }
    Canvas canvas(100, 60);
    const CGSize drawn =
        UIStringDrawInRect(text, CGRectMake(0, 0, 100, 60000), *font(), UILineBreakModeWordWrap, UITextAlignmentLeft);
    EXPECT_EQ(drawn.height, 3000 * font()->lineHeight());
    EXPECT_GT(canvas.inkedRows(0, 20), 0);
    EXPECT_GT(canvas.inkedRows(40, 60), 0);
}

TEST(UIStringDrawingTest, AClippedDrawingMatchesTheSameDrawingUnclipped) {
    const std::string text = words(60);
    const CGRect rect = CGRectMake(3.5, 2.5, 150, 90);
    Canvas whole(160, 100);
    UIStringDrawInRect(text, rect, *font(), UILineBreakModeWordWrap, UITextAlignmentCenter);
    ASSERT_GT(whole.inkedRows(0, 100), 0);
    // Clips that cut the text's box on each side; inside them every pixel is as drawn unclipped.
    for (const CGRect clip : {CGRectMake(0, 40, 160, 60), CGRectMake(0, 0, 160, 30), CGRectMake(70, 0, 90, 100),
                              CGRectMake(0, 0, 41, 100), CGRectMake(30, 20, 50, 40)}) {
        Canvas part(160, 100);
        CGContextClipToRect(part.context, clip);
        UIStringDrawInRect(text, rect, *font(), UILineBreakModeWordWrap, UITextAlignmentCenter);
        int differing = 0;
        for (int y = int(clip.origin.y); y < int(clip.origin.y + clip.size.height); ++y) {
            for (int x = int(clip.origin.x); x < int(clip.origin.x + clip.size.width); ++x) {
                differing += part.alpha(x, y) != whole.alpha(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << clip.origin.x << "," << clip.origin.y;
        EXPECT_GT(part.inkedRows(0, 100), 0);
    }
}

}  // namespace
