#include <gtest/gtest.h>

#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/GLTestContext.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCLayerGradient.h"

using namespace engine;

namespace {

class CCLayerColorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(testsupport::currentGLContext(), nullptr); }
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

void expectColor(const ccColor4F& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-4f);
    EXPECT_NEAR(c.g, g, 1e-4f);
    EXPECT_NEAR(c.b, b, 1e-4f);
    EXPECT_NEAR(c.a, a, 1e-4f);
}

TEST_F(CCLayerColorTest, FillsFourCornersWithTheColour) {
    CCLayerColor* layer = CCLayerColor::create(ccColor4B{255, 0, 0, 128}, 100, 50);
    const ccVertex2F* v = layer->getSquareVertices();
    const float expected[4][2] = {{0, 0}, {100, 0}, {0, 50}, {100, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(v[i].y, expected[i][1]);
        expectColor(layer->getSquareColors()[i], 1, 0, 0, 128 / 255.0f);
    }
    EXPECT_EQ(layer->getBlendFunc().src, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_NE(layer->getShaderProgram(), nullptr);

    layer->setContentSize(CCSize(30, 40));
    EXPECT_FLOAT_EQ(v[3].x, 30);
    EXPECT_FLOAT_EQ(v[3].y, 40);
}

TEST_F(CCLayerColorTest, SetOpacityAndColourRefreshAtOnceCascadeDoesNot) {
    CCLayerColor* layer = CCLayerColor::create(ccColor4B{255, 255, 255, 255}, 10, 10);
    layer->setOpacity(51);
    expectColor(layer->getSquareColors()[0], 1, 1, 1, 0.2f);
    layer->setColor(ccColor3B{0, 51, 255});
    expectColor(layer->getSquareColors()[2], 0, 0.2f, 1, 0.2f);

    layer->updateDisplayedOpacity(0);
    EXPECT_EQ(layer->getDisplayedOpacity(), 0);
    expectColor(layer->getSquareColors()[2], 0, 0.2f, 1, 0.2f);
}

TEST_F(CCLayerColorTest, GradientCornersFollowTheVector) {
    struct Case {
        const char* name;
        CCPoint vector;
        bool compressed;
        // Expected red channel at bottom left, bottom right, top left, top right; start is red
        // (1), end is black (0).
        float red[4];
    };
    const Case cases[] = {
        {"default vector: start on top", {0, -1}, true, {0, 0, 1, 1}},
        {"vector right: start on the left", {1, 0}, true, {1, 0, 1, 0}},
        {"zero vector: flat", {0, 0}, true, {1, 1, 1, 1}},
        {"uncompressed diagonal", {1, 1}, false, {1, 0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCLayerGradient* layer = CCLayerGradient::create(ccColor4B{255, 0, 0, 255}, ccColor4B{0, 0, 0, 255}, c.vector);
        layer->setCompressedInterpolation(c.compressed);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(layer->getSquareColors()[i].r, c.red[i], 1e-4f) << "corner " << i;
        }
    }
}

TEST_F(CCLayerColorTest, GradientOpacityScalesBothEnds) {
    CCLayerGradient* layer = CCLayerGradient::create(ccColor4B{0, 0, 255, 255}, ccColor4B{0, 255, 0, 51});
    layer->setOpacity(127);
    const ccColor4F* colors = layer->getSquareColors();
    expectColor(colors[2], 0, 0, 1, 127 / 255.0f);
    expectColor(colors[0], 0, 1, 0, 51 * (127 / 255.0f) / 255.0f);
    EXPECT_EQ(layer->getStartOpacity(), 255);
    EXPECT_EQ(layer->getEndColor().g, 255);
}

}  // namespace
