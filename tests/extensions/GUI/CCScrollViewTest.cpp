#include <string>
#include <vector>

#include "GUI/CCScrollView/CCScrollView.h"
#include "GUITestSupport.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"

using namespace engine;
using namespace engine::extension;

namespace {

class ScrollRecorder : public CCScrollViewDelegate {
public:
    void scrollViewDidScroll(CCScrollView*) override { events.push_back("scroll"); }
    void scrollViewDidZoom(CCScrollView*) override { events.push_back("zoom"); }
    std::vector<std::string> events;
};

class CCScrollViewTest : public GUITest {
protected:
    // A 200 x 200 view at the origin of the root showing a container of the given size.
    CCScrollView* makeView(CCSize contentSize, CCScrollViewDirection direction) {
        CCScrollView* view = CCScrollView::create(CCSize(200, 200));
        view->setDirection(direction);
        view->setContentSize(contentSize);
        view->setDelegate(&recorder);
        root->addChild(view);
        return view;
    }

    // One finger from `from` through the threshold-passing point `start` to `to`, not lifted.
    void drag(CCScrollView* view, CCPoint from, CCPoint start, CCPoint to) {
        ASSERT_TRUE(view->ccTouchBegan(finger(1, from.x, from.y), nullptr));
        view->ccTouchMoved(finger(1, start.x, start.y), nullptr);
        view->ccTouchMoved(finger(1, to.x, to.y), nullptr);
    }

    // Steps frames until the offset stops changing (at most `limit` frames).
    void settle(CCScrollView* view, int limit = 600) {
        CCPoint last = view->getContentOffset();
        int still = 0;
        for (int i = 0; i < limit && still < 20; ++i) {
            step();
            CCPoint now = view->getContentOffset();
            still = now.equals(last) ? still + 1 : 0;
            last = now;
        }
    }

    static void expectOffset(CCScrollView* view, float x, float y) {
        EXPECT_NEAR(view->getContentOffset().x, x, 0.01f);
        EXPECT_NEAR(view->getContentOffset().y, y, 0.01f);
    }

    ScrollRecorder recorder;
};

TEST_F(CCScrollViewTest, DragMovesOnlyPastTheThresholdAndAlongItsAxis) {
    CCScrollView* view = makeView(CCSize(200, 600), kCCScrollViewDirectionVertical);
    view->setContentOffset(CCPoint(0, -200));
    recorder.events.clear();

    ASSERT_TRUE(view->ccTouchBegan(finger(1, 100, 100), nullptr));
    EXPECT_TRUE(view->isDragging());
    view->ccTouchMoved(finger(1, 100, 110), nullptr);  // 10 points: below 0.04375 inch
    EXPECT_FALSE(view->isTouchMoved());
    view->ccTouchMoved(finger(1, 100, 120), nullptr);  // passes it: starts the drag only
    EXPECT_TRUE(view->isTouchMoved());
    expectOffset(view, 0, -200);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"scroll"}) << "a zero step is still reported";

    view->ccTouchMoved(finger(1, 100, 150), nullptr);
    expectOffset(view, 0, -170);
    view->ccTouchMoved(finger(1, 140, 170), nullptr);  // sideways part ignored
    expectOffset(view, 0, -150);
    EXPECT_EQ(recorder.events.size(), 3u);

    EXPECT_FALSE(view->ccTouchBegan(finger(2, 50, 50), nullptr)) << "a new touch while moving is refused";
    view->ccTouchCancelled(finger(1, 140, 170), nullptr);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    step(30);
    expectOffset(view, 0, -150);  // no deceleration after a cancel
}

TEST_F(CCScrollViewTest, TouchOutsideTheViewIsRefused) {
    CCScrollView* view = makeView(CCSize(400, 400), kCCScrollViewDirectionBoth);
    view->setPosition(100, 100);
    const struct {
        float x, y;
        bool accepted;
    } cases[] = {
        {100.5f, 100.5f, true}, {299.5f, 299.5f, true}, {99, 150, false}, {150, 301, false}, {350, 350, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CCTouch* touch = finger(7, c.x, c.y);
        EXPECT_EQ(view->ccTouchBegan(touch, nullptr), c.accepted);
        view->ccTouchCancelled(touch, nullptr);
    }
}

TEST_F(CCScrollViewTest, FlingDeceleratesThenBouncesBackFromTheInset) {
    CCScrollView* view = makeView(CCSize(200, 600), kCCScrollViewDirectionVertical);
    view->setContentOffset(CCPoint(0, -200));
    drag(view, CCPoint(100, 100), CCPoint(100, 120), CCPoint(100, 150));  // last step (0, 30)
    view->ccTouchEnded(finger(1, 100, 150), nullptr);
    EXPECT_FALSE(view->isDragging());

    step();  // the deceleration timer starts counting
    std::vector<float> ys;
    for (int i = 0; i < 3; ++i) {
        step();
        ys.push_back(view->getContentOffset().y);
    }
    EXPECT_NEAR(ys[0], -170 + 30, 0.01f);
    EXPECT_NEAR((ys[2] - ys[1]) / (ys[1] - ys[0]), 0.95f, 1e-4f);

    float highest = ys.back();
    for (int i = 0; i < 300 && view->getContentOffset().y >= highest; ++i) {
        highest = view->getContentOffset().y;
        step();
    }
    EXPECT_GE(highest, 40.0f) << "it travels into the 0.2 x view inset before it turns";
    settle(view);
    expectOffset(view, 0, 0);
}

TEST_F(CCScrollViewTest, SmallContentSettlesAtTheTopLeft) {
    CCScrollView* view = makeView(CCSize(100, 100), kCCScrollViewDirectionBoth);
    drag(view, CCPoint(50, 50), CCPoint(50, 70), CCPoint(80, 90));
    view->ccTouchEnded(finger(1, 80, 90), nullptr);
    settle(view);
    expectOffset(view, 0, 100);
}

TEST_F(CCScrollViewTest, WithoutBouncingTheOffsetStaysInsideTheLimits) {
    CCScrollView* view = makeView(CCSize(500, 600), kCCScrollViewDirectionBoth);
    view->setBounceable(false);
    const struct {
        CCPoint asked, placed;
    } cases[] = {
        {CCPoint(-100, -100), CCPoint(-100, -100)},
        {CCPoint(50, 20), CCPoint(0, 0)},
        {CCPoint(-900, -900), CCPoint(-300, -400)},
        {CCPoint(-301, 1), CCPoint(-300, 0)},
    };
    for (const auto& c : cases) {
        view->setContentOffset(c.asked);
        EXPECT_TRUE(view->getContentOffset().equals(c.placed))
            << c.asked.x << "," << c.asked.y << " -> " << view->getContentOffset().x << ","
            << view->getContentOffset().y;
    }
}

TEST_F(CCScrollViewTest, AnimatedOffsetReportsEveryFrameAndEndsOnTheTarget) {
    CCScrollView* view = makeView(CCSize(600, 600), kCCScrollViewDirectionBoth);
    recorder.events.clear();
    view->setContentOffset(CCPoint(-100, -50), true);
    expectOffset(view, 0, 0);
    step(12);
    expectOffset(view, -100, -50);
    const size_t reported = recorder.events.size();
    EXPECT_GE(reported, 9u);
    step(5);
    EXPECT_EQ(recorder.events.size(), reported) << "the per-frame report stops with the animation";
}

TEST_F(CCScrollViewTest, PinchWithUnitScaleLimitsReportsZoomThenScroll) {
    CCScrollView* view = makeView(CCSize(400, 400), kCCScrollViewDirectionBoth);
    ASSERT_TRUE(view->ccTouchBegan(finger(1, 50, 50), nullptr));
    ASSERT_TRUE(view->ccTouchBegan(finger(2, 150, 150), nullptr));
    EXPECT_FALSE(view->isDragging());
    recorder.events.clear();

    view->ccTouchMoved(finger(2, 190, 190), nullptr);
    EXPECT_FLOAT_EQ(view->getContainer()->getScale(), 1.0f);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"zoom", "scroll"}));
    expectOffset(view, 0, 0);

    EXPECT_TRUE(view->ccTouchBegan(finger(3, 100, 100), nullptr)) << "a third finger is accepted";
    recorder.events.clear();
    view->ccTouchMoved(finger(3, 120, 120), nullptr);
    view->ccTouchMoved(finger(2, 100, 100), nullptr);
    EXPECT_TRUE(recorder.events.empty()) << "and moves with three fingers are ignored";
    EXPECT_FALSE(view->ccTouchBegan(finger(4, 60, 60), nullptr)) << "a fourth is refused";
}

TEST_F(CCScrollViewTest, DisablingTouchMidDragForgetsTheTouches) {
    CCScrollView* view = makeView(CCSize(400, 400), kCCScrollViewDirectionBoth);
    drag(view, CCPoint(100, 100), CCPoint(100, 120), CCPoint(100, 150));
    ASSERT_TRUE(view->isTouchMoved());
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    const CCPoint before = view->getContentOffset();
    view->ccTouchMoved(finger(1, 100, 190), nullptr);
    EXPECT_TRUE(view->getContentOffset().equals(before)) << "the old touch is no longer tracked";
    EXPECT_TRUE(view->ccTouchBegan(finger(2, 100, 100), nullptr));
}

class CCScrollViewDrawingTest : public CCScrollViewTest {};

TEST_F(CCScrollViewDrawingTest, DrawsOnlyInsideItsViewAndRestoresAParentClip) {
    // An outer 300 x 300 view at (100, 100); inside it an inner 200 x 200 view reaching past its
    // right edge, filled red, and after it a green square drawn under the outer clip only.
    CCScrollView* outer = CCScrollView::create(CCSize(300, 300));
    outer->setPosition(100, 100);
    CCLayerColor* blue = CCLayerColor::create(ccColor4B{0, 0, 255, 255}, 640, 960);
    blue->setPosition(-100, -100);
    outer->addChild(blue, -1);
    CCScrollView* inner = CCScrollView::create(CCSize(200, 200));
    inner->setPosition(200, 50);
    inner->addChild(CCLayerColor::create(ccColor4B{255, 0, 0, 255}, 640, 640));
    outer->addChild(inner, 1);
    CCLayerColor* green = CCLayerColor::create(ccColor4B{0, 255, 0, 255}, 400, 40);
    green->setPosition(0, 0);
    outer->addChild(green, 2);

    const PresentedFrame& frame = drawOneFrame(outer);
    ASSERT_FALSE(frame.empty());
    const struct {
        int x, y;  // pixels from the top left; GL y = 960 - y
        std::uint32_t colour;
    } probes[] = {
        {150, 700, 0x0000FF},                        // outer view, outside the inner one
        {350, 700, 0xFF0000},                        // inner view, inside the outer one
        {450, 700, 0x000000},                        // inner view, outside the outer one: clipped away
        {350, 540, 0x000000},                        // above the outer view
        {120, 850, 0x00FF00},                        // green square, drawn after the inner view under the outer clip
        {399, 850, 0x00FF00}, {420, 850, 0x000000},  // green square past the outer view
        {50, 700, 0x000000},                         // blue background left of the outer view
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
        EXPECT_EQ(rgb(frame.pixel(p.x, p.y)), p.colour);
    }
}

}  // namespace
