#include <gtest/gtest.h>

#include "engine/GLTestContext.h"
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

TEST(CCEGLViewProtocolTest, PoliciesOnATallScreen)
{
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
    }
}

TEST(CCEGLViewProtocolTest, LaunchSettingsFillTheScreenAndZeroSizeIsIgnored)
{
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

TEST(CCEGLViewProtocolTest, ViewportAndScissorInPoints)
{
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

} // namespace
