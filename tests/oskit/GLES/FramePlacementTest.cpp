#include "GLES/FramePlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePlacementTest, ScalesAtTheFramesAspectRatioAndCentres) {
    const struct {
        int windowWidth, windowHeight;
        FramePlacement expected;
    } cases[] = {
        {640, 960, {0, 0, 640, 960}},                             // the frame's own size
        {320, 480, {0, 0, 320, 480}},                             // smaller, same ratio
        {1024, 768, {256, 0, 512, 768}},                          // wider: bars left and right
        {640, 1136, {0, 88, 640, 960}},                           // taller: bars above and below
        {1280, 960, {320, 0, 640, 960}}, {0, 960, {0, 0, 0, 0}},  // a window without area
    };
    for (const auto& c : cases) {
        const FramePlacement placement = FramePlacement::fit(640, 960, c.windowWidth, c.windowHeight);
        EXPECT_EQ(placement.x, c.expected.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(placement.y, c.expected.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(placement.width, c.expected.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(placement.height, c.expected.height) << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST(FramePlacementTest, MapsWindowPositionsBackToFramePixels) {
    const FramePlacement placement = FramePlacement::fit(640, 960, 1024, 768);
    float x = 256 + 256;
    float y = 384;
    placement.toFrame(640, 960, x, y);
    EXPECT_FLOAT_EQ(x, 320);
    EXPECT_FLOAT_EQ(y, 480);
    // On the left bar: left of the frame.
    x = 10;
    y = 0;
    placement.toFrame(640, 960, x, y);
    EXPECT_LT(x, 0);
    EXPECT_FLOAT_EQ(y, 0);
}

}  // namespace
