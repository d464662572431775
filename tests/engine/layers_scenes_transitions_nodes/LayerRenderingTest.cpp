#include <gtest/gtest.h>

#include <cstdint>

#include "CCDirector.h"
#include "testsupport/SceneTestSupport.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCLayerGradient.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba split(std::uint32_t pixel) {
    return Rgba{static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xFF),
                static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF)};
}

void expectNear(std::uint32_t pixel, Rgba expected, int tolerance) {
    Rgba got = split(pixel);
    EXPECT_NEAR(got.r, expected.r, tolerance);
    EXPECT_NEAR(got.g, expected.g, tolerance);
    EXPECT_NEAR(got.b, expected.b, tolerance);
}

class LayerRenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
    }
    void TearDown() override {
        director->end();
        director->mainLoop();
    }

    const PresentedFrame& drawOneFrame(CCNode* content) {
        CCScene* scene = CCScene::create();
        scene->addChild(content);
        director->runWithScene(scene);
        director->mainLoop();
        return EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
};

TEST_F(LayerRenderingTest, RedColourLayerReadsBackRedWhereItLies) {
    CCLayerColor* layer = CCLayerColor::create(ccColor4B{255, 0, 0, 255}, 320, 480);
    layer->setPosition(320, 0);
    const PresentedFrame& frame = drawOneFrame(layer);
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 960);

    struct Probe {
        int x, y;
        Rgba expected;
    };
    const Probe probes[] = {
        {330, 950, {255, 0, 0, 255}},  // inside, near the bottom
        {630, 490, {255, 0, 0, 255}},  // inside, near its top right corner
        {310, 950, {0, 0, 0, 255}},    // left of it
        {330, 470, {0, 0, 0, 255}},    // above it
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
        expectNear(frame.pixel(p.x, p.y), p.expected, 0);
    }
}

TEST_F(LayerRenderingTest, GradientLayerReadsBackItsEndColours) {
    CCLayerGradient* layer = CCLayerGradient::create(ccColor4B{0, 0, 255, 255}, ccColor4B{0, 255, 0, 255});
    const PresentedFrame& frame = drawOneFrame(layer);
    ASSERT_FALSE(frame.empty());
    expectNear(frame.pixel(320, 0), {0, 0, 255, 255}, 2);     // start colour on top
    expectNear(frame.pixel(320, 959), {0, 255, 0, 255}, 2);   // end colour at the bottom
    expectNear(frame.pixel(10, 480), {0, 128, 128, 255}, 3);  // half way
}

}  // namespace
