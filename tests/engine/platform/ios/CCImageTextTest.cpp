#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;  // inclusive bounds of pixels above the threshold
};

Ink inkOf(CCImage& image, int threshold = 128) {
    Ink ink;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            if (image.getData()[(size_t(y) * image.getWidth() + x) * 4 + 3] > threshold) {
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

struct Text {
    const char* text = "Hello";
    int width = 0, height = 0;
    CCImage::ETextAlign align = CCImage::kAlignCenter;
    const char* font = "Helvetica";
    int size = 20;
    float r = 1, g = 1, b = 1;
    bool shadow = false;
    float dx = 0, dy = 0;
    bool stroke = false;
    float strokeSize = 0;
};

std::unique_ptr<CCImage> render(const Text& t) {
    std::unique_ptr<CCImage> image(new CCImage());
    const bool ok = image->initWithStringShadowStroke(t.text, t.width, t.height, t.align, t.font, t.size, t.r, t.g, t.b,
                                                      t.shadow, t.dx, t.dy, 1, 0, t.stroke, 0, 0, 0, t.strokeSize);
    EXPECT_TRUE(ok) << t.text;
    return image;
}

TEST(CCImageTextTest, LinesSetTheSizeAndInkFollowsTheText) {
    Text first;
    first.text = "ab";
    Text second;
    second.text = "abcdefgh";
    Text both;
    both.text = "ab\nabcdefgh";
    auto a = render(first);
    auto b = render(second);
    auto ab = render(both);
    EXPECT_TRUE(ab->hasAlpha());
    EXPECT_TRUE(ab->isPremultipliedAlpha());
    EXPECT_GT(b->getWidth(), a->getWidth());
    EXPECT_EQ(ab->getWidth(), b->getWidth());
    EXPECT_EQ(ab->getHeight(), a->getHeight() + b->getHeight());
    // The second line's ink sits in the lower half, under the short first line.
    const Ink top = inkOf(*a);
    const Ink all = inkOf(*ab);
    EXPECT_GE(top.top, 0);
    EXPECT_GT(all.bottom, a->getHeight());
    EXPECT_GT(all.right, a->getWidth());
}

TEST(CCImageTextTest, VerticalAlignmentPlacesTextInTheRequestedHeight) {
    Text plain;
    auto natural = render(plain);
    const int measured = natural->getHeight();
    const int naturalTop = inkOf(*natural).top;
    struct Case {
        CCImage::ETextAlign align;
        int start;
    } cases[] = {
        {CCImage::kAlignTop, 0},
        {CCImage::kAlignCenter, (100 - measured) / 2},
        {CCImage::kAlignBottom, 100 - measured},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        Text t;
        t.height = 100;
        t.align = c.align;
        auto image = render(t);
        EXPECT_EQ(image->getHeight(), 100);
        EXPECT_EQ(image->getWidth(), natural->getWidth());
        EXPECT_EQ(inkOf(*image).top, naturalTop + c.start);
    }
}

TEST(CCImageTextTest, HorizontalAlignmentWithinTheRequestedWidth) {
    Text plain;
    plain.text = "Hi";
    auto natural = render(plain);
    const Ink n = inkOf(*natural);
    struct Case {
        CCImage::ETextAlign align;
        int shift;
    } cases[] = {
        {CCImage::kAlignTopLeft, 0},
        {CCImage::kAlignTop, (200 - natural->getWidth()) / 2},
        {CCImage::kAlignTopRight, 200 - natural->getWidth()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        Text t = plain;
        t.width = 200;
        t.align = c.align;
        auto image = render(t);
        EXPECT_EQ(image->getWidth(), 200);
        EXPECT_EQ(image->getHeight(), natural->getHeight());
        EXPECT_NEAR(inkOf(*image).left, n.left + c.shift, 1);
    }
}

TEST(CCImageTextTest, NarrowWidthWrapsWords) {
    Text one;
    one.text = "word";
    Text two;
    two.text = "word word";
    two.width = render(one)->getWidth() + 4;
    auto wrapped = render(two);
    EXPECT_EQ(wrapped->getHeight(), 2 * render(one)->getHeight());
}

TEST(CCImageTextTest, StrokeAndShadowWidenTheBitmap) {
    Text plain;
    auto base = render(plain);
    struct Case {
        const char* name;
        bool shadow;
        float dx, dy;
        bool stroke;
        float strokeSize;
        int extraWidth, extraHeight;
    } cases[] = {
        {"stroke 1.5", false, 0, 0, true, 1.5f, 2, 2},
        {"shadow 3,-4", true, 3, -4, false, 0, 3, 4},
        {"shadow 2.7,0", true, 2.7f, 0, false, 0, 2, 0},
        {"shadow under a wider stroke", true, 1, 1, true, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text t = plain;
        t.shadow = c.shadow;
        t.dx = c.dx;
        t.dy = c.dy;
        t.stroke = c.stroke;
        t.strokeSize = c.strokeSize;
        auto image = render(t);
        EXPECT_EQ(image->getWidth(), base->getWidth() + c.extraWidth);
        EXPECT_EQ(image->getHeight(), base->getHeight() + c.extraHeight);
    }
}

TEST(CCImageTextTest, ShadowDownwardsKeepsTheTextAtTheTopAndShadesBelow) {
    Text plain;
    Text shaded;
    shaded.shadow = true;
    shaded.dx = 3;
    shaded.dy = -4;
    auto base = render(plain);
    auto image = render(shaded);
    const Ink text = inkOf(*image);
    EXPECT_EQ(text.top, inkOf(*base).top);
    EXPECT_EQ(text.left, inkOf(*base).left);
    // Faint shadow ink (a third of full opacity) reaches further down and right than the text.
    const Ink faint = inkOf(*image, 20);
    EXPECT_GE(faint.bottom, text.bottom + 3);
    EXPECT_GE(faint.right, text.right + 2);
}

TEST(CCImageTextTest, FillColourIsPremultipliedIntoThePixels) {
    Text t;
    t.text = "M";
    t.size = 40;
    t.r = 128 / 255.0f;
    t.g = 64 / 255.0f;
    t.b = 0;
    auto image = render(t);
    int opaque = 0;
    for (int i = 0; i < image->getDataLen(); i += 4) {
        const unsigned char* p = image->getData() + i;
        EXPECT_LE(p[0], p[3]);
        if (p[3] == 255) {
            ++opaque;
            EXPECT_NEAR(p[0], 128, 1);
            EXPECT_NEAR(p[1], 64, 1);
            EXPECT_EQ(p[2], 0);
        }
    }
    EXPECT_GT(opaque, 10);
}

TEST(CCImageTextTest, FontNamesResolveByFaceNameWithSystemFallback) {
    Text helvetica;
    auto reference = render(helvetica);
    for (const char* name : {"fonts/Helvetica.ttf", "Arial", "NoSuchFontAnywhere", ""}) {
        SCOPED_TRACE(name);
        Text t;
        t.font = name;
        auto image = render(t);
        ASSERT_EQ(image->getWidth(), reference->getWidth());
        ASSERT_EQ(image->getHeight(), reference->getHeight());
        EXPECT_EQ(0, memcmp(image->getData(), reference->getData(), size_t(image->getDataLen())));
    }
    Text serif;
    serif.font = "DejaVu Serif";
    auto other = render(serif);
    EXPECT_NE(other->getWidth(), reference->getWidth());
}

TEST(CCImageTextTest, ChineseTextRendersThroughFallbackFonts) {
    Text t;
    t.text = "\xE4\xB8\xAD\xE6\x96\x87";  // two ideographs
    auto image = render(t);
    const Ink ink = inkOf(*image);
    EXPECT_GT(image->getWidth(), 30);
    EXPECT_GE(ink.top, 0);
    EXPECT_GT(ink.right - ink.left, image->getWidth() / 2);
}

TEST(CCImageTextTest, ABitmapAsWideAsAContextTakesHasItsTextDrawn) {
    // The text's masks reach a few pixels past the bitmap, beyond what a drawing surface may be.
    Text wide;
    wide.width = 32760;
    wide.align = CCImage::kAlignTopLeft;
    auto image = render(wide);
    EXPECT_EQ(image->getWidth(), 32760);
    const Ink ink = inkOf(*image);
    EXPECT_GE(ink.left, 0);
    EXPECT_LT(ink.right, 100);
}

TEST(CCImageTextTest, NullTextFails) {
    CCImage image;
    EXPECT_FALSE(image.initWithString(nullptr, 0, 0, CCImage::kAlignCenter, "Helvetica", 20));
    EXPECT_EQ(image.getData(), nullptr);
}

}  // namespace
