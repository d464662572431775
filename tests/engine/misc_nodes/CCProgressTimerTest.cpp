#include "misc_nodes/CCProgressTimer.h"

#include "CCDirector.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "misc_nodes/CCProgressFromTo.h"
#include "misc_nodes/CCProgressTo.h"
#include "platform/ios/EAGLView.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/SpriteTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

struct Vertex {
    float x, y;
};

class CCProgressTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
    }
    void TearDown() override {
        director->end();
        director->mainLoop();
    }

    // A timer over a white 40 x 20 sprite: vertices run from (0, 0) to (40, 20).
    CCProgressTimer* timer(CCProgressTimerType type) {
        CCTexture2D* texture = testsupport::rgbaTexture("white", 40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 255));
        CCProgressTimer* made = CCProgressTimer::create(CCSprite::createWithTexture(texture));
        made->setType(type);
        return made;
    }

    static std::vector<Vertex> vertices(CCProgressTimer* t) {
        std::vector<Vertex> out;
        for (int i = 0; i < t->getVertexDataCount(); ++i) {
            out.push_back({t->getVertexData()[i].vertices.x, t->getVertexData()[i].vertices.y});
        }
        return out;
    }

    static void expectVertices(CCProgressTimer* t, const std::vector<Vertex>& expected) {
        std::vector<Vertex> got = vertices(t);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(got[i].x, expected[i].x, 1e-3);
            EXPECT_NEAR(got[i].y, expected[i].y, 1e-3);
        }
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
};

TEST_F(CCProgressTimerTest, RadialSweepsClockwiseFromTheTop) {
    CCProgressTimer* t = timer(kCCProgressTimerTypeRadial);
    struct Case {
        float percentage;
        std::vector<Vertex> expected;
    };
    const Case cases[] = {
        {25, {{20, 10}, {20, 20}, {40, 20}, {40, 10}}},
        {50, {{20, 10}, {20, 20}, {40, 20}, {40, 0}, {20, 0}}},
        {100, {{20, 10}, {20, 20}, {40, 20}, {40, 0}, {0, 0}, {0, 20}, {20, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        t->setPercentage(c.percentage);
        expectVertices(t, c.expected);
    }
    t->setPercentage(0.001f);
    t->setPercentage(0);
    EXPECT_EQ(t->getVertexDataCount(), 3);
}

TEST_F(CCProgressTimerTest, BarGrowsFromItsMidpointAlongTheChangingAxis) {
    struct Case {
        CCPoint midpoint, rate;
        float percentage;
        float minX, maxX, minY, maxY;
    };
    const Case cases[] = {
        {CCPoint(0, 0.5f), CCPoint(1, 0), 30, 0, 12, 0, 20},
        {CCPoint(1, 0.5f), CCPoint(1, 0), 30, 28, 40, 0, 20},
        {CCPoint(0.5f, 0.5f), CCPoint(0, 0), 10, 0, 40, 0, 20},
        {CCPoint(0.5f, 0), CCPoint(0, 1), 50, 0, 40, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        CCProgressTimer* t = timer(kCCProgressTimerTypeBar);
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        t->setPercentage(c.percentage);
        expectVertices(t, {{c.minX, c.maxY}, {c.minX, c.minY}, {c.maxX, c.maxY}, {c.maxX, c.minY}});
    }
}

TEST_F(CCProgressTimerTest, PercentageIsClampedAndTypeChangeDropsTheVertices) {
    CCProgressTimer* t = timer(kCCProgressTimerTypeBar);
    t->setPercentage(150);
    EXPECT_FLOAT_EQ(t->getPercentage(), 100);
    t->setPercentage(-5);
    EXPECT_FLOAT_EQ(t->getPercentage(), 0);
    EXPECT_EQ(t->getVertexDataCount(), 4);
    t->setType(kCCProgressTimerTypeRadial);
    EXPECT_EQ(t->getVertexData(), nullptr);
}

TEST_F(CCProgressTimerTest, ProgressActionsDriveThePercentage) {
    CCProgressTimer* t = timer(kCCProgressTimerTypeBar);
    t->setPercentage(100);
    CCProgressTo* to = CCProgressTo::create(1, 100);
    to->startWithTarget(t);  // a full timer starts again from 0
    to->update(0.25f);
    EXPECT_FLOAT_EQ(t->getPercentage(), 25);
    EXPECT_EQ(to->reverse(), nullptr);

    CCProgressFromTo* fromTo = CCProgressFromTo::create(1, 20, 60);
    CCActionInterval* back = fromTo->reverse();
    back->startWithTarget(t);
    back->update(0.25f);
    EXPECT_FLOAT_EQ(t->getPercentage(), 50);
}

TEST_F(CCProgressTimerTest, HalfBarDrawsTheLeftHalfOfItsSprite) {
    CCProgressTimer* t = timer(kCCProgressTimerTypeBar);
    t->setMidpoint(CCPoint(0, 0.5f));
    t->setBarChangeRate(CCPoint(1, 0));
    t->setScale(10);  // 400 x 200 points around the centre
    t->setPosition(CCPoint(320, 480));
    t->setPercentage(50);

    CCScene* scene = CCScene::create();
    scene->addChild(t);
    director->runWithScene(scene);
    director->mainLoop();
    const PresentedFrame& frame = EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    // Frame pixels from the top left; the bar covers x 120..320, y 380..580.
    EXPECT_EQ(frame.pixel(200, 480), 0xFFFFFFFFu);
    EXPECT_EQ(frame.pixel(440, 480), 0x000000FFu);
    EXPECT_EQ(frame.pixel(200, 300), 0x000000FFu);
}

}  // namespace
