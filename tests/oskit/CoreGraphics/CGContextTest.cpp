#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CoreGraphics/CGContext.h"
#include "testsupport/ImageFixtures.h"

namespace {

// A premultiplied RGBA bitmap with a context over it; user space as the context starts (y up).
struct Bitmap {
    int width, height;
    std::vector<uint8_t> pixels;
    CGContextRef context = nullptr;

    Bitmap(int w, int h, uint32_t alphaInfo = kCGImageAlphaPremultipliedLast)
        : width(w), height(h), pixels(size_t(w) * h * 4, 0) {
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        context = CGBitmapContextCreate(pixels.data(), size_t(w), size_t(h), 8, size_t(w) * 4, space,
                                        alphaInfo | kCGBitmapByteOrder32Big);
        CGColorSpaceRelease(space);
    }
    ~Bitmap() { CGContextRelease(context); }

    // 0xRRGGBBAA of the pixel in row `row` from the top.
    uint32_t at(int x, int row) const {
        const uint8_t* p = &pixels[(size_t(row) * width + x) * 4];
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    uint8_t alpha(int x, int row) const { return pixels[(size_t(row) * width + x) * 4 + 3]; }
};

TEST(CGContextTest, FillsLandInUserSpaceWithYUpAndFollowTheTransform) {
    Bitmap b(20, 10);
    ASSERT_TRUE(b.context);
    CGContextSetRGBFillColor(b.context, 1, 0, 0, 1);
    // The bottom two rows of the bitmap.
    CGContextFillRect(b.context, CGRectMake(0, 0, 20, 2));
    EXPECT_EQ(b.at(5, 9), 0xFF0000FFu);
    EXPECT_EQ(b.at(5, 8), 0xFF0000FFu);
    EXPECT_EQ(b.at(5, 7), 0u);

    // A flipped, scaled CTM as views draw with: 2 pixels a point, y down.
    CGContextSaveGState(b.context);
    CGContextTranslateCTM(b.context, 0, 10);
    CGContextScaleCTM(b.context, 2, -2);
    CGContextSetRGBFillColor(b.context, 0, 0, 1, 0.5);
    CGContextFillRect(b.context, CGRectMake(1, 0, 1, 1));
    CGContextRestoreGState(b.context);
    // Half-transparent blue is stored premultiplied: 0x80 of blue at 0x80 alpha.
    EXPECT_EQ(b.at(2, 0), 0x00008080u);
    EXPECT_EQ(b.at(3, 1), 0x00008080u);
    EXPECT_EQ(b.at(1, 0), 0u);
    EXPECT_EQ(b.at(4, 0), 0u);
    // Restoring brought back the fill colour and the transform.
    CGContextFillRect(b.context, CGRectMake(19, 9, 1, 1));
    EXPECT_EQ(b.at(19, 0), 0xFF0000FFu);
}

TEST(CGContextTest, DrawingBlendsOverWhatTheCallerPutInTheBitmap) {
    Bitmap b(4, 4);
    for (size_t i = 0; i < b.pixels.size(); i += 4) {
        b.pixels[i + 1] = 0xFF;  // opaque green, written by the caller after creation
        b.pixels[i + 3] = 0xFF;
    }
    CGContextSetRGBFillColor(b.context, 1, 0, 0, 0.5);
    CGContextFillRect(b.context, CGRectMake(0, 0, 4, 4));
    const uint32_t p = b.at(1, 1);
    EXPECT_NEAR(int(p >> 24), 0x80, 1);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x7F, 1);
    EXPECT_EQ(p & 0xFF, 0xFFu);
}

TEST(CGContextTest, ClipAndPathsLimitWhatIsPainted) {
    Bitmap b(20, 20);
    CGContextSetRGBFillColor(b.context, 1, 1, 1, 1);
    CGContextSaveGState(b.context);
    CGContextClipToRect(b.context, CGRectMake(0, 0, 10, 20));
    CGContextFillRect(b.context, CGRectMake(0, 0, 20, 20));
    CGContextRestoreGState(b.context);
    EXPECT_EQ(b.alpha(5, 5), 0xFF);
    EXPECT_EQ(b.alpha(15, 5), 0);

    // A full circle round (15, 10) of radius 4: its centre is filled, its corner box is not.
    CGContextBeginPath(b.context);
    CGContextAddArc(b.context, 15, 10, 4, 0, 2 * M_PI, 0);
    CGContextFillPath(b.context);
    EXPECT_EQ(b.alpha(15, 10), 0xFF);
    EXPECT_EQ(b.alpha(11, 5), 0);

    // A stroked line two pixels wide along row y = 1 (rows 18 and 19 from the top).
    CGContextSetRGBStrokeColor(b.context, 0, 1, 0, 1);
    CGContextSetLineWidth(b.context, 2);
    CGContextBeginPath(b.context);
    CGContextMoveToPoint(b.context, 12, 1);
    CGContextAddLineToPoint(b.context, 18, 1);
    CGContextStrokePath(b.context);
    EXPECT_EQ(b.at(15, 19), 0x00FF00FFu);
    EXPECT_EQ(b.at(15, 18), 0x00FF00FFu);
    EXPECT_EQ(b.alpha(15, 16), 0);
}

TEST(CGContextTest, LinearGradientRunsBetweenItsPointsAndPadsBeyond) {
    Bitmap b(100, 1);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    const CGFloat stops[] = {0, 0, 0, 1, 1, 1, 1, 1};
    CGGradientRef gradient = CGGradientCreateWithColorComponents(space, stops, nullptr, 2);
    CGColorSpaceRelease(space);
    CGContextDrawLinearGradient(b.context, gradient, CGPointMake(20, 0), CGPointMake(80, 0), 0);
    CGGradientRelease(gradient);
    EXPECT_EQ(b.at(5, 0), 0x000000FFu);
    EXPECT_EQ(b.at(95, 0), 0xFFFFFFFFu);
    EXPECT_NEAR(int(b.at(50, 0) >> 24), 0x80, 3);
}

TEST(CGContextTest, ClearRectAndOpaqueContexts) {
    Bitmap b(4, 4);
    CGContextSetRGBFillColor(b.context, 1, 1, 1, 1);
    CGContextFillRect(b.context, CGRectMake(0, 0, 4, 4));
    CGContextClearRect(b.context, CGRectMake(0, 0, 2, 4));
    EXPECT_EQ(b.at(0, 0), 0u);
    EXPECT_EQ(b.at(3, 0), 0xFFFFFFFFu);

    // Skipped alpha reads as opaque: half-transparent red over black is dark red, alpha 0xFF.
    Bitmap opaque(2, 2, kCGImageAlphaNoneSkipLast);
    ASSERT_TRUE(opaque.context);
    CGContextSetRGBFillColor(opaque.context, 1, 0, 0, 0.5);
    CGContextFillRect(opaque.context, CGRectMake(0, 0, 2, 2));
    EXPECT_NEAR(int(opaque.at(0, 0) >> 24), 0x80, 1);
    EXPECT_EQ(opaque.alpha(0, 0), 0xFF);
}

TEST(CGContextTest, TextMasksPaintWithTheFillColourAndAShadowBelowThem) {
    Bitmap b(20, 20);
    // A flipped context, as text drawing uses: mask row j lands j rows from the top.
    CGContextTranslateCTM(b.context, 0, 20);
    CGContextScaleCTM(b.context, 1, -1);
    CGTextMasks masks;
    masks.width = 4;
    masks.height = 4;
    masks.fill.assign(16, 0);
    masks.fill[0] = 0xFF;  // the top-left mask pixel only
    CGContextSetRGBFillColor(b.context, 0, 0, 1, 1);
    CGContextSetShadow(b.context, CGSizeMake(3, -3), 0);
    CGContextDrawTextMasks(b.context, CGPointMake(5, 5), masks);
    EXPECT_EQ(b.at(5, 5), 0x0000FFFFu);
    EXPECT_EQ(b.alpha(6, 5), 0);
    // The shadow: black at a third, three pixels right and three down (offsets are y up).
    EXPECT_EQ(b.at(8, 8), 0x00000055u);
    EXPECT_EQ(b.alpha(8, 2), 0);

    CGContextSetTextDrawingMode(b.context, kCGTextInvisible);
    CGContextDrawTextMasks(b.context, CGPointMake(12, 12), masks);
    EXPECT_EQ(b.alpha(12, 12), 0);
}

TEST(CGContextTest, TextMasksBeyondWhatCairoCanHoldPaintThePartOnTheBitmap) {
    // Masks far wider or taller than a cairo surface may be, one inked pixel placed on the
    // bitmap at (5, 5) and the rest of them off it.
    struct Case {
        int width, height, inkX, inkY;
    };
    for (const Case& c : {Case{40000, 3, 39990, 1}, Case{3, 40000, 1, 39990}}) {
        Bitmap b(20, 20);
        CGContextTranslateCTM(b.context, 0, 20);
        CGContextScaleCTM(b.context, 1, -1);
        CGTextMasks masks;
        masks.width = c.width;
        masks.height = c.height;
        masks.fill.assign(size_t(c.width) * c.height, 0);
        masks.fill[size_t(c.inkY) * c.width + c.inkX] = 0xFF;
        CGContextSetRGBFillColor(b.context, 0, 0, 1, 1);
        CGContextDrawTextMasks(b.context, CGPointMake(5 - c.inkX, 5 - c.inkY), masks);
        EXPECT_EQ(b.at(5, 5), 0x0000FFFFu) << c.width << "x" << c.height;
        EXPECT_EQ(b.alpha(6, 5), 0);
        EXPECT_EQ(b.alpha(5, 6), 0);
    }
}

TEST(CGContextTest, ClipBoundingBoxIsInUserSpace) {
    Bitmap b(20, 10);
    EXPECT_TRUE(CGRectEqualToRect(CGContextGetClipBoundingBox(b.context), CGRectMake(0, 0, 20, 10)));
    CGContextClipToRect(b.context, CGRectMake(2, 3, 5, 6));
    EXPECT_TRUE(CGRectEqualToRect(CGContextGetClipBoundingBox(b.context), CGRectMake(2, 3, 5, 6)));
    // Two pixels a unit: the same clip is half as large in the new units.
    CGContextTranslateCTM(b.context, 2, 3);
    CGContextScaleCTM(b.context, 2, 2);
    EXPECT_TRUE(CGRectEqualToRect(CGContextGetClipBoundingBox(b.context), CGRectMake(0, 0, 2.5, 3)));
}

TEST(CGContextTest, ImagesAreDrawnUprightIntoTheirRectangle) {
    // One column: a red pixel over a half-transparent blue one.
    const fixtures::Bytes file = fixtures::png(1, 2, 4, {0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0x80});
    CGImageRef image = CGImageCreateWithData(file.data(), file.size());
    ASSERT_TRUE(image);
    Bitmap b(4, 8);
    CGContextDrawImage(b.context, CGRectMake(0, 0, 4, 8), image);
    CGImageRelease(image);
    EXPECT_EQ(b.at(1, 1), 0xFF0000FFu);
    // Premultiplied as a bitmap context keeps it.
    EXPECT_EQ(b.at(2, 6), 0x00008080u);
}

// An image drawn pixel for pixel over a whole clear bitmap (as an image is decoded) leaves what
// the general composite leaves: the same bitmap drawn under a clip over all of it, and under a
// shifted user space that maps the image to the same pixels, takes the composite's road.
TEST(CGContextTest, AnImageOverAWholeClearBitmapLeavesWhatTheCompositeLeaves) {
    const int w = 7, h = 5;
    std::vector<uint8_t> straight(size_t(w) * h * 4);
    for (size_t i = 0; i < straight.size(); ++i) straight[i] = uint8_t((i * 97 + i / 4 * 31) % 256);
    // Fully transparent and fully opaque pixels among the partial ones, and a row all opaque.
    straight[3] = 0;
    straight[7] = 0xFF;
    for (int x = 0; x < w; ++x) straight[(size_t(2) * w + x) * 4 + 3] = 0xFF;
    // And a row all transparent, its colours left as they were.
    for (int x = 0; x < w; ++x) straight[(size_t(3) * w + x) * 4 + 3] = 0;
    CGImageRef image = CGImageCreateWithPixels(size_t(w), size_t(h), straight.data());
    ASSERT_TRUE(image);
    for (uint32_t alphaInfo : {uint32_t(kCGImageAlphaPremultipliedLast), uint32_t(kCGImageAlphaNoneSkipLast)}) {
        SCOPED_TRACE(alphaInfo);
        Bitmap whole(w, h, alphaInfo), clipped(w, h, alphaInfo), shifted(w, h, alphaInfo);
        CGContextDrawImage(whole.context, CGRectMake(0, 0, w, h), image);
        CGContextClipToRect(clipped.context, CGRectMake(0, 0, w, h));
        CGContextDrawImage(clipped.context, CGRectMake(0, 0, w, h), image);
        CGContextTranslateCTM(shifted.context, 1, 0);
        CGContextDrawImage(shifted.context, CGRectMake(-1, 0, w, h), image);
        EXPECT_EQ(whole.pixels, clipped.pixels);
        EXPECT_EQ(whole.pixels, shifted.pixels);
        EXPECT_EQ(whole.alpha(0, 0), alphaInfo == kCGImageAlphaNoneSkipLast ? 0xFF : 0);
    }
    CGImageRelease(image);
}

// A clear of the whole bitmap over bytes that were never written (as a decoder's new buffer holds)
// leaves every pixel clear by the time anything reads the bitmap: whatever is drawn next, the image
// the bitmap makes, or the bitmap as its owner finds it once the context is released.
TEST(CGContextTest, AWholeClearOverUnwrittenBytesIsWhatEveryLaterStepSees) {
    const int w = 5, h = 3;
    std::vector<uint8_t> straight(size_t(w) * h * 4);
    for (size_t i = 0; i < straight.size(); ++i) straight[i] = uint8_t((i * 53 + 7) % 256);
    straight[3] = 0;  // a clear pixel beside partial and opaque ones
    straight[7] = 0xFF;
    CGImageRef image = CGImageCreateWithPixels(size_t(w), size_t(h), straight.data());
    ASSERT_TRUE(image);
    Bitmap expected(w, h);
    CGContextDrawImage(expected.context, CGRectMake(0, 0, w, h), image);

    const std::vector<uint8_t> clear(size_t(w) * h * 4, 0);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        Bitmap b(w, h);
        std::fill(b.pixels.begin(), b.pixels.end(), uint8_t(0xAB));
        CGContextClearRect(b.context, CGRectMake(0, 0, w, h));
        if (step == 0) {
            CGContextRelease(b.context);
            b.context = nullptr;
            EXPECT_EQ(b.pixels, clear);
        } else if (step == 1) {
            CGContextDrawImage(b.context, CGRectMake(0, 0, w, h), image);
            EXPECT_EQ(b.pixels, expected.pixels);
        } else if (step == 2) {
            CGContextSetRGBFillColor(b.context, 1, 1, 1, 1);
            CGContextFillRect(b.context, CGRectMake(0, 0, 1, 1));
            EXPECT_EQ(b.at(0, h - 1), 0xFFFFFFFFu);
            EXPECT_EQ(b.at(w - 1, 0), 0u);
            EXPECT_EQ(b.at(1, h - 1), 0u);
        } else {
            CGImageRef made = CGBitmapContextCreateImage(b.context);
            ASSERT_TRUE(made);
            EXPECT_EQ(std::vector<uint8_t>(CGImageGetPixels(made), CGImageGetPixels(made) + clear.size()), clear);
            CGImageRelease(made);
        }
    }
    CGImageRelease(image);

    // An image without alpha lands as its decoded bytes, opaque, over the cleared bytes.
    const fixtures::Bytes file = fixtures::png(2, 1, 3, {0x10, 0x20, 0x30, 0xF0, 0xE0, 0xD0});
    CGImageRef opaqueImage = CGImageCreateWithData(file.data(), file.size());
    ASSERT_TRUE(opaqueImage);
    Bitmap b(2, 1, kCGImageAlphaNoneSkipLast);
    std::fill(b.pixels.begin(), b.pixels.end(), uint8_t(0xAB));
    CGContextClearRect(b.context, CGRectMake(0, 0, 2, 1));
    CGContextDrawImage(b.context, CGRectMake(0, 0, 2, 1), opaqueImage);
    CGImageRelease(opaqueImage);
    EXPECT_EQ(b.at(0, 0), 0x102030FFu);
    EXPECT_EQ(b.at(1, 0), 0xF0E0D0FFu);
}

// Over a bitmap that already holds something, the image is composited over it.
TEST(CGContextTest, AnImageOverAWholeBitmapBlendsOverWhatItHolds) {
    // Half-transparent blue over opaque red.
    const fixtures::Bytes file = fixtures::png(1, 1, 4, {0, 0, 0xFF, 0x80});
    CGImageRef image = CGImageCreateWithData(file.data(), file.size());
    ASSERT_TRUE(image);
    Bitmap b(1, 1);
    b.pixels = {0xFF, 0, 0, 0xFF};
    CGContextDrawImage(b.context, CGRectMake(0, 0, 1, 1), image);
    CGImageRelease(image);
    EXPECT_EQ(b.pixels[3], 0xFF);
    EXPECT_NEAR(b.pixels[0], 0x7F, 1);
    EXPECT_NEAR(b.pixels[2], 0x80, 1);
}

}  // namespace
