#include <gtest/gtest.h>

#include <vector>

#include "CCDirector.h"
#include "UIKit/UIApplication.h"
#include "cocoa/CCSet.h"
#include "testsupport/SceneTestSupport.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "touch_dispatcher/CCTouch.h"

using namespace engine;

namespace {

// Keeps what the dispatcher handed it: GL locations of targeted touches, sizes of touch sets.
class TouchLayer : public CCLayer {
public:
    static TouchLayer* create(int mode) {
        TouchLayer* layer = new TouchLayer();
        layer->init();
        layer->setTouchMode(mode);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
        began.push_back(touch->getLocation());
        return true;
    }
    void ccTouchEnded(CCTouch* touch, CCEvent*) override { ended.push_back(touch->getLocation()); }
    void ccTouchesBegan(CCSet* touches, CCEvent*) override { setSizes.push_back(touches->count()); }

    std::vector<CCPoint> began;
    std::vector<CCPoint> ended;
    std::vector<int> setSizes;
};

class TouchPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        director->setProjection(kCCDirectorProjection2D);
    }
    void TearDown() override {
        std::vector<std::pair<long, CGPoint>> all;
        for (long id = 1; id <= 12; ++id) {
            all.push_back({id, CGPointMake(0, 0)});
        }
        UIApplication::sharedApplication().touchesCancelled(all);
        director->end();
        director->mainLoop();
    }
    void show(CCLayer* layer) {
        CCScene* scene = CCScene::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        director->mainLoop();
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
};

TEST_F(TouchPathTest, TapInWindowPointsReachesALayerInGLPoints) {
    TouchLayer* layer = TouchLayer::create(kCCTouchesOneByOne);
    show(layer);
    UIApplication& application = UIApplication::sharedApplication();
    application.touchesBegan({{7, CGPointMake(10, 20)}});
    application.touchesEnded({{7, CGPointMake(30, 40)}});

    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_NEAR(layer->began[0].x, 20, 1e-3f) << "points doubled into pixels, 1:1 design";
    EXPECT_NEAR(layer->began[0].y, 960 - 40, 1e-3f);
    ASSERT_EQ(layer->ended.size(), 1u);
    EXPECT_NEAR(layer->ended[0].x, 60, 1e-3f);
    EXPECT_NEAR(layer->ended[0].y, 960 - 80, 1e-3f);
}

TEST_F(TouchPathTest, AtMostFiveTouchesAreTrackedWhateverTheSourceSends) {
    TouchLayer* layer = TouchLayer::create(kCCTouchesAllAtOnce);
    show(layer);
    std::vector<std::pair<long, CGPoint>> fingers;
    for (long id = 1; id <= 12; ++id) {
        fingers.push_back({id, CGPointMake(10.0f * id, 10)});
    }
    UIApplication::sharedApplication().touchesBegan(fingers);
    ASSERT_EQ(layer->setSizes.size(), 1u);
    EXPECT_EQ(layer->setSizes[0], 5);
}

}  // namespace
