#include <vector>

#include "TouchTestSupport.h"
#include "tools/CCDraggableSprite.h"

using namespace engine;
using namespace widgettest;

namespace {

class Recorder : public CCDraggableSpriteActionDelegate {
public:
    void draggableSpriteClicked(CCDraggableSprite*) override { ++clicks; }
    void draggableSpriteTouchBegan(CCDraggableSprite*) override { ++starts; }
    void draggableSpriteMoved(CCDraggableSprite* sprite) override { xs.push_back(sprite->getPositionX()); }
    int clicks = 0;
    int starts = 0;
    std::vector<float> xs;
};

// A 100 x 100 draggable sprite read from a document, on the running root.
class CCDraggableSpriteTest : public TouchWidgetTest {
protected:
    CCDraggableSprite* makeSprite(float x, float y) {
        Property frame{extension::kCCBPropTypeSpriteFrame,
                       "displayFrame",
                       {Str(""), Str(solidImage("red.png", 100, 100, 0xFF0000FF))}};
        CCNode* loaded = load(document(node("CCDraggableSprite", {position(x, y), frame})));
        auto* sprite = dynamic_cast<CCDraggableSprite*>(loaded);
        if (sprite) {
            sprite->setActionDelegate(&recorder);
            root->addChild(sprite);
        }
        return sprite;
    }
    Recorder recorder;
};

TEST_F(CCDraggableSpriteTest, ASmallMoveIsATapAndTheFirstRealMoveOnlyStartsTheDrag) {
    CCDraggableSprite* sprite = makeSprite(320, 480);
    ASSERT_NE(sprite, nullptr);
    press(1, 320, 480);
    EXPECT_EQ(recorder.starts, 1);
    move(1, 330, 480);  // 10 points: below 7/160 inch at 326 dpi (14.3 points)
    lift(1, 330, 480);
    EXPECT_EQ(recorder.clicks, 1);
    EXPECT_TRUE(recorder.xs.empty());
    EXPECT_EQ(sprite->getPositionX(), 320);

    press(1, 320, 480);
    move(1, 340, 480);  // passes the threshold: moves nothing
    EXPECT_EQ(sprite->getPositionX(), 320);
    move(1, 350, 490);
    move(1, 360, 485);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 340);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 485);
    EXPECT_EQ(recorder.clicks, 1) << "a drag is no tap";
}

TEST_F(CCDraggableSpriteTest, DirectionLimitsTheMovement) {
    CCDraggableSprite* sprite = makeSprite(320, 480);
    ASSERT_NE(sprite, nullptr);
    sprite->setInertiaEnabled(false);
    sprite->setDirection(0);
    drag(CCPoint(320, 480), CCPoint(380, 540));
    lift(1, 380, 540);
    EXPECT_GT(sprite->getPositionX(), 330);
    EXPECT_EQ(sprite->getPositionY(), 480);

    sprite->setDirection(-1);
    CCPoint before = sprite->getPosition();
    drag(before, before + CCPoint(60, 60));
    lift(1, before.x + 60, before.y + 60);
    EXPECT_TRUE(sprite->getPosition().equals(before));
    tap(before.x, before.y);
    EXPECT_EQ(recorder.clicks, 1) << "a fixed sprite still reports taps";
}

TEST_F(CCDraggableSpriteTest, AFlickGlidesSlowsDownAndSlidesBackInsideTheWindow) {
    CCDraggableSprite* sprite = makeSprite(520, 480);
    ASSERT_NE(sprite, nullptr);
    press(1, 520, 480);
    for (float x : {550.0f, 580.0f, 610.0f, 640.0f}) {
        move(1, x, 480);
    }
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 610) << "the drag stops at the overshoot margin";
    lift(1, 640, 480);
    EXPECT_TRUE(sprite->isDecelerating());
    step(2);
    EXPECT_FALSE(sprite->isDecelerating()) << "gliding ends at the margin";
    EXPECT_TRUE(sprite->isRelocating());
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 590) << "the right edge rests on the window's";
    EXPECT_FALSE(sprite->isRepositioning());

    // Inside the bounds a flick glides on, each frame 0.9 times the last step.
    sprite->setPosition(CCPoint(200, 480));
    press(1, 200, 480);
    move(1, 220, 480);
    move(1, 240, 480);
    lift(1, 240, 480);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 220);
    step(3);  // a new timer fires from its second step
    EXPECT_NEAR(sprite->getPositionX(), 220 + 20 + 18, 0.01);
    stepSeconds(2);
    EXPECT_FALSE(sprite->isDecelerating());
    EXPECT_NEAR(sprite->getPositionX(), 220 + 20 * (1 - std::pow(0.9, 29)) / 0.1, 1.0);
}

TEST_F(CCDraggableSpriteTest, WithoutBouncingTheSpriteNeverLeavesTheWindow) {
    CCDraggableSprite* sprite = makeSprite(560, 480);
    ASSERT_NE(sprite, nullptr);
    sprite->setBounceable(false);
    drag(CCPoint(560, 480), CCPoint(700, 480), 30);
    lift(1, 700, 480);
    stepSeconds(1);
    ASSERT_FALSE(recorder.xs.empty());
    for (float x : recorder.xs) {
        EXPECT_LE(x, 590);
    }
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 590);
}

TEST_F(CCDraggableSpriteTest, ASecondFingerBeforeTheFirstMovedStopsTheDrag) {
    CCDraggableSprite* sprite = makeSprite(320, 480);
    ASSERT_NE(sprite, nullptr);
    press(1, 300, 480);
    press(2, 340, 480);
    move(1, 360, 480);
    move(1, 400, 480);
    EXPECT_EQ(sprite->getPositionX(), 320);
    lift(1, 400, 480);
    lift(2, 340, 480);
    EXPECT_EQ(recorder.clicks, 2);
    EXPECT_FALSE(sprite->isDragging());

    press(1, 320, 480);
    lift(1, 320, 480);
    press(3, 320, 700);  // outside the sprite: not claimed
    lift(3, 320, 700);
    EXPECT_EQ(recorder.clicks, 3);
}

}  // namespace
