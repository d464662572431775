#include <gtest/gtest.h>

#include <string>

#include "CCDirector.h"
#include "Foundation/NSClock.h"
#include "Foundation/NSRunLoop.h"
#include "testsupport/SceneTestSupport.h"
#include "label_nodes/CCLabelAtlas.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

using namespace engine;

namespace {

class CCDirectorStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSRunLoop::mainRunLoop().setClock(&clock);
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
    }
    void TearDown() override {
        director->end();
        director->mainLoop();
        NSRunLoop::mainRunLoop().setClock(nullptr);
    }

    // Runs a scene with one small colour layer (one draw call) and draws a first frame.
    void run() {
        CCScene* scene = CCScene::create();
        CCLayerColor* layer = CCLayerColor::create(ccColor4B{0, 0, 80, 255}, 10, 10);
        layer->setPosition(600, 900);
        scene->addChild(layer);
        director->runWithScene(scene);
        frame(0.02);
    }
    void frame(double seconds) {
        clock.advance(seconds);
        director->mainLoop();
    }
    // Pixels with ink in the bottom-left rectangle of the presented frame (points are pixels here).
    int inkBottomLeft(int width, int height) const {
        const PresentedFrame& shown = EAGLView::sharedEGLView()->context()->lastPresentedFrame();
        int ink = 0;
        for (int y = shown.height - height; y < shown.height; ++y) {
            for (int x = 0; x < width; ++x) {
                ink += (shown.pixel(x, y) >> 8) != 0;
            }
        }
        return ink;
    }
    std::string texts() const {
        return std::string(director->getFPSLabel()->getString()) + "|" + director->getSPFLabel()->getString() + "|" +
               director->getDrawsLabel()->getString();
    }

    testsupport::TestApplication app;
    NSManualClock clock{1000.0};
    CCDirector* director = nullptr;
};

TEST_F(CCDirectorStatsTest, LabelsAreBuiltForTheDesignHeightAndRebuiltWhenItChanges) {
    const struct { float width, height, factor; } cases[] = {{640, 960, 3}, {320, 480, 1.5f}};
    CCLabelAtlas* previous = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(c.width, c.height, kResolutionNoBorder);
        CCLabelAtlas* labels[] = {director->getFPSLabel(), director->getSPFLabel(), director->getDrawsLabel()};
        const float heights[] = {0, 17, 34};
        const CCPoint origin = CCEGLView::sharedOpenGLView()->getVisibleOrigin();
        CCTexture2D* glyphs = CCTextureCache::sharedTextureCache()->textureForKey("cc_fps_images");
        ASSERT_NE(glyphs, nullptr);
        EXPECT_EQ(glyphs->getPixelsWide(), 256u);
        EXPECT_EQ(glyphs->getPixelsHigh(), 32u);
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(labels[i], nullptr);
            EXPECT_EQ(labels[i]->getTexture(), glyphs);
            EXPECT_FLOAT_EQ(labels[i]->getScale(), c.factor);
            EXPECT_FLOAT_EQ(labels[i]->getPosition().x, origin.x);
            EXPECT_FLOAT_EQ(labels[i]->getPosition().y, origin.y + heights[i] * c.factor);
        }
        EXPECT_EQ(texts(), "00.0|0.000|000");
        EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), kCCTexture2DPixelFormat_Default);
        if (previous) {
            EXPECT_NE(labels[0], previous);
            EXPECT_EQ(previous->retainCount(), 1u) << "the director let go of the old labels";
            previous->release();
        }
        previous = labels[0];
        previous->retain();
    }
    previous->release();
}

TEST_F(CCDirectorStatsTest, LabelsShowRateAndDrawsAboutTwiceASecond) {
    run();
    director->setDisplayStats(true);
    for (int i = 0; i < 24; ++i) {
        frame(0.02);
    }
    EXPECT_EQ(texts(), "00.0|0.000|000") << "not yet more than half a second";
    frame(0.02);
    frame(0.02);
    EXPECT_EQ(texts(), "50.0|0.000|   1");
    EXPECT_EQ(g_uNumberOfDraws, 0u) << "the counter restarts every frame";
    EXPECT_GT(inkBottomLeft(144, 96), 0);
    frame(0.02);
    EXPECT_EQ(texts(), "50.0|0.000|   1");
}

TEST_F(CCDirectorStatsTest, WithStatsOffNothingIsDrawnOrCounted) {
    run();
    director->setDisplayStats(false);
    g_uNumberOfDraws = 5;
    for (int i = 0; i < 40; ++i) {
        frame(0.02);
    }
    EXPECT_EQ(texts(), "00.0|0.000|000");
    EXPECT_GE(g_uNumberOfDraws, 5u + 40u);
    EXPECT_EQ(inkBottomLeft(144, 96), 0);
}

}  // namespace
