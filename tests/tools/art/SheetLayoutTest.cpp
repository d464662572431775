#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetLayout.h"

namespace {

// Every frame inside the texture, and no two closer than the gap.
void expectApartInside(const std::vector<FrameSize>& frames, const SheetLayout& layout, int gap) {
    ASSERT_EQ(layout.places.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const FramePlace& a = layout.places[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + frames[i].width, layout.width) << i;
        EXPECT_LE(a.y + frames[i].height, layout.height) << i;
        for (size_t j = 0; j < i; ++j) {
            const FramePlace& b = layout.places[j];
            const bool apart = a.x + frames[i].width + gap <= b.x || b.x + frames[j].width + gap <= a.x ||
                               a.y + frames[i].height + gap <= b.y || b.y + frames[j].height + gap <= a.y;
            EXPECT_TRUE(apart) << "frames " << j << " and " << i;
        }
    }
}

TEST(SheetLayoutTest, FramesGoIntoTheSmallestPowerOfTwoTextureThatHoldsThemApart) {
    const struct {
        const char* what;
        std::vector<FrameSize> frames;
        int width, height;
    } cases[] = {
        // Shelves as tall as the tall frame would need a second texture height for the last one.
        {"a tall frame beside a stack", {{60, 126}, {62, 30}, {62, 30}, {62, 30}, {62, 30}}, 128, 128},
        {"one frame touching every edge", {{64, 64}}, 64, 64},
        {"of two sizes of one area the wider", {{64, 64}, {62, 64}}, 128, 64},
        {"a frame wider than the rest", {{300, 20}, {40, 40}, {40, 40}}, 512, 64},
        {"no gap left for the second frame", {{64, 64}, {1, 1}}, 128, 64},
        {"the 2 pixels between frames count", {{31, 31}, {31, 31}, {31, 31}, {31, 31}}, 64, 64},
        {"and push the fifth out", {{31, 31}, {31, 31}, {31, 31}, {31, 31}, {31, 31}}, 128, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetLayout layout;
        ASSERT_TRUE(layOutSheet(c.frames, 2, 4096, layout));
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        expectApartInside(c.frames, layout, 2);
    }
}

TEST(SheetLayoutTest, FramesBeyondTheLimitDoNotFit) {
    SheetLayout layout;
    EXPECT_FALSE(layOutSheet({{4096, 4096}, {1, 1}}, 2, 4096, layout));
    EXPECT_FALSE(layOutSheet({{600, 10}}, 2, 512, layout));
    EXPECT_TRUE(layOutSheet({{4096, 4096}}, 2, 4096, layout));
    EXPECT_EQ(layout.width, 4096);
}

// A sheet of many frames of mixed sizes, as the bundle's are: all apart, in the least
// power-of-two area that the frames and their gaps fill (here four fifths of it).
TEST(SheetLayoutTest, ManyMixedFramesTakeTheLeastAreaTheirPixelsNeed) {
    std::vector<FrameSize> frames;
    long needed = 0;
    for (int i = 0; i < 48; ++i) {
        frames.push_back({20 + (i * 37) % 180, 16 + (i * 53) % 120});
        needed += long(frames.back().width + 2) * (frames.back().height + 2);
    }
    long least = 1;
    while (least < needed) least *= 2;
    SheetLayout layout;
    ASSERT_TRUE(layOutSheet(frames, 2, 4096, layout));
    expectApartInside(frames, layout, 2);
    EXPECT_EQ(long(layout.width) * layout.height, least) << layout.width << "x" << layout.height;
}

}  // namespace
