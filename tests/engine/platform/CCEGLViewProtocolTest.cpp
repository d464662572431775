#include <gtest/gtest.h>

#include <vector>

#include "CCDirector.h"
#include "testsupport/GLTestContext.h"
#include "testsupport/RecordingTouchDelegate.h"
#include "platform/CCEGLViewProtocol.h"

using namespace engine;

namespace {

class TestView : public CCEGLViewProtocol {
public:
    void end() override {}
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override {}
    void setIMEKeyboardState(bool) override {}
};

struct PolicyCase {
    ResolutionPolicy policy;
    float scaleX, scaleY;
    float designW, designH;
    float viewX, viewY, viewW, viewH;
    float visibleW, visibleH, visibleX, visibleY;
};

TEST(CCEGLViewProtocolTest, PoliciesOnATallScreen) {
    const float s = 1136.0f / 960.0f;
    const PolicyCase cases[] = {
        {kResolutionExactFit, 1, s, 640, 960, 0, 0, 640, 1136, 640, 960, 0, 0},
        {kResolutionNoBorder, s, s, 640, 960, -58.6667f, 0, 757.3333f, 1136, 540.8451f, 960, 49.5775f, 0},
        {kResolutionShowAll, 1, 1, 640, 960, 0, 88, 640, 960, 640, 960, 0, 0},
        {kResolutionFixedHeight, s, s, 541, 960, -0.0917f, 0, 640.1833f, 1136, 541, 960, 0, 0},
        {kResolutionFixedWidth, 1, 1, 640, 1136, 0, 0, 640, 1136, 640, 1136, 0, 0},
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(c.policy);
        TestView view;
        view.setFrameSize(640, 1136);
        view.setDesignResolutionSize(640, 960, c.policy);
        EXPECT_NEAR(view.getScaleX(), c.scaleX, 1e-4);
        EXPECT_NEAR(view.getScaleY(), c.scaleY, 1e-4);
        EXPECT_FLOAT_EQ(view.getDesignResolutionSize().width, c.designW);
        EXPECT_FLOAT_EQ(view.getDesignResolutionSize().height, c.designH);
        const CCRect& viewport = view.getViewPortRect();
        EXPECT_NEAR(viewport.origin.x, c.viewX, 1e-3);
        EXPECT_NEAR(viewport.origin.y, c.viewY, 1e-3);
        EXPECT_NEAR(viewport.size.width, c.viewW, 1e-3);
        EXPECT_NEAR(viewport.size.height, c.viewH, 1e-3);
        EXPECT_NEAR(view.getVisibleSize().width, c.visibleW, 1e-3);
        EXPECT_NEAR(view.getVisibleSize().height, c.visibleH, 1e-3);
        EXPECT_NEAR(view.getVisibleOrigin().x, c.visibleX, 1e-3);
        EXPECT_NEAR(view.getVisibleOrigin().y, c.visibleY, 1e-3);
        EXPECT_FLOAT_EQ(view.getFrameSize().height, 1136);
        EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getWinSize().width, c.designW) << "the director follows";
        EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getWinSize().height, c.designH);
    }
}

TEST(CCEGLViewProtocolTest, LaunchSettingsFillTheScreenAndZeroSizeIsIgnored) {
    TestView view;
    view.setFrameSize(640, 960);
    EXPECT_FLOAT_EQ(view.getDesignResolutionSize().width, 640);
    view.setDesignResolutionSize(640, 960, kResolutionNoBorder);
    EXPECT_FLOAT_EQ(view.getScaleX(), 1);
    EXPECT_FLOAT_EQ(view.getScaleY(), 1);
    EXPECT_TRUE(view.getViewPortRect().equals(CCRect(0, 0, 640, 960)));

    view.setDesignResolutionSize(0, 480, kResolutionShowAll);
    view.setDesignResolutionSize(320, 0, kResolutionShowAll);
    EXPECT_FLOAT_EQ(view.getDesignResolutionSize().width, 640);
    EXPECT_TRUE(view.getViewPortRect().equals(CCRect(0, 0, 640, 960)));
    EXPECT_FLOAT_EQ(view.getVisibleSize().width, 640);
}

TEST(CCEGLViewProtocolTest, ViewportAndScissorInPoints) {
    ASSERT_TRUE(testsupport::currentGLContext());
    TestView view;
    view.setFrameSize(640, 1136);
    view.setDesignResolutionSize(640, 960, kResolutionNoBorder);
    view.setViewPortInPoints(0, 0, 640, 960);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], -58);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], 757);
    EXPECT_EQ(viewport[3], 1136);

    view.setScissorInPoints(100, 200, 300, 400);
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 59);
    EXPECT_EQ(box[2], static_cast<GLint>(300 * (1136.0f / 960.0f)));
    const CCRect back = view.getScissorRect();
    EXPECT_NEAR(back.origin.y, 200, 1.0);
    EXPECT_NEAR(back.size.height, 400, 1.0);

    EXPECT_FALSE(view.isScissorEnabled());
    glEnable(GL_SCISSOR_TEST);
    EXPECT_TRUE(view.isScissorEnabled());
    glDisable(GL_SCISSOR_TEST);
}

struct TouchCase {
    ResolutionPolicy policy;
    float centreX, centreY;
    float cornerX, cornerY;
};

TEST(CCEGLViewProtocolTest, EachPolicyMapsTouchPixelsToDesignPoints) {
    const float s = 1136.0f / 960.0f;
    const TouchCase cases[] = {
        {kResolutionExactFit, 320, 480, 0, 0},   {kResolutionNoBorder, 320, 480, 58.6667f / s, 0},
        {kResolutionShowAll, 320, 480, 0, -88},  {kResolutionFixedHeight, (320 + 0.09167f) / s, 480, 0.09167f / s, 0},
        {kResolutionFixedWidth, 320, 568, 0, 0},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.policy);
        TestView view;
        testsupport::RecordingTouchDelegate delegate;
        view.setTouchDelegate(&delegate);
        view.setFrameSize(640, 1136);
        view.setDesignResolutionSize(640, 960, c.policy);
        intptr_t ids[] = {1001, 1002};
        float xs[] = {320, 0};
        float ys[] = {568, 0};
        view.handleTouchesBegin(2, ids, xs, ys);
        view.handleTouchesEnd(2, ids, xs, ys);
        ASSERT_EQ(delegate.calls.size(), 2u);
        ASSERT_EQ(delegate.calls[0].touches.size(), 2u);
        // The set is ordered by address, so find each touch by its slot.
        for (const auto& seen : delegate.calls[0].touches) {
            const bool centre = seen.slot == 0;
            EXPECT_NEAR(seen.point.x, centre ? c.centreX : c.cornerX, 1e-2);
            EXPECT_NEAR(seen.point.y, centre ? c.centreY : c.cornerY, 1e-2);
        }
    }
}

TEST(CCEGLViewProtocolTest, FiveSlotsAndUnknownIds) {
    TestView view;
    testsupport::RecordingTouchDelegate delegate;
    view.setTouchDelegate(&delegate);
    view.setFrameSize(640, 960);
    view.setDesignResolutionSize(640, 960, kResolutionShowAll);

    intptr_t ids[] = {11, 12, 13, 14, 15, 16};
    float xs[] = {1, 2, 3, 4, 5, 6};
    float ys[] = {10, 20, 30, 40, 50, 60};
    view.handleTouchesBegin(6, ids, xs, ys);
    view.handleTouchesBegin(1, ids, xs, ys);
    intptr_t sixth[] = {16};
    view.handleTouchesMove(1, sixth, xs, ys);
    intptr_t moving[] = {16, 12};
    float movedX[] = {0, 200};
    float movedY[] = {0, 300};
    view.handleTouchesMove(2, moving, movedX, movedY);
    intptr_t unknown[] = {99};
    view.handleTouchesEnd(1, unknown, xs, ys);
    view.handleTouchesCancel(6, ids, xs, ys);
    intptr_t again[] = {21};
    view.handleTouchesBegin(1, again, xs, ys);
    view.handleTouchesEnd(1, again, xs, ys);

    ASSERT_EQ(delegate.calls.size(), 6u);
    EXPECT_EQ(delegate.calls[0].phase, "began");
    EXPECT_EQ(delegate.calls[0].touches.size(), 5u) << "a sixth finger is never reported";
    EXPECT_EQ(delegate.calls[1].phase, "moved");
    ASSERT_EQ(delegate.calls[1].touches.size(), 1u);
    EXPECT_EQ(delegate.calls[1].touches[0].slot, 1);
    EXPECT_EQ(delegate.calls[1].touches[0].point.x, 200);
    EXPECT_EQ(delegate.calls[1].touches[0].point.y, 300);
    EXPECT_EQ(delegate.calls[2].phase, "ended");
    EXPECT_TRUE(delegate.calls[2].touches.empty()) << "an unknown touch still ends, with an empty set";
    EXPECT_EQ(delegate.calls[3].phase, "cancelled");
    EXPECT_EQ(delegate.calls[3].touches.size(), 5u);
    ASSERT_EQ(delegate.calls[4].touches.size(), 1u);
    EXPECT_EQ(delegate.calls[4].touches[0].slot, 0) << "freed slots are taken again from the lowest";
}

}  // namespace
