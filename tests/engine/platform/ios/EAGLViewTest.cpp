#include <gtest/gtest.h>
#include <unistd.h>

#include "UIKit/UIDevice.h"
#include "UIKit/UIScreen.h"
#include "platform/CCDevice.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"

using namespace engine;

namespace {

// The launch configuration: a Retina phone, RGBA8 colour, 16-bit depth. The view lives for
// the whole run, as in the application.
EAGLView* launchView() {
    static EAGLView* view = [] {
        UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
        EAGLView* created =
            EAGLView::viewWithFrame(CGRectMake(0, 0, 320, 480), kEAGLColorFormatRGBA8, GL_DEPTH_COMPONENT16_OES)
                .release();
        if (created) {
            created->layoutIfNeeded();
        }
        return created;
    }();
    return view;
}

GLint attachment(GLenum point, GLenum what) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, point, what, &value);
    return value;
}

TEST(EAGLViewTest, RetinaSurfaceWithDepthBuffer) {
    EAGLView* view = launchView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(EAGLView::sharedEGLView(), view);
    EXPECT_EQ(view->getWidth(), 640);
    EXPECT_EQ(view->getHeight(), 960);
    EXPECT_EQ(view->surfaceSize().width, 640);
    EXPECT_EQ(view->surfaceSize().height, 960);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    EXPECT_EQ(attachment(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME),
              static_cast<GLint>(view->renderer()->colorRenderBuffer()));
    EXPECT_NE(attachment(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME), 0);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_EQ(depthBits, 16);

    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    EXPECT_TRUE(glView->isOpenGLReady());
    EXPECT_FLOAT_EQ(glView->getFrameSize().width, 640);
    EXPECT_FLOAT_EQ(glView->getFrameSize().height, 960);
    EXPECT_FLOAT_EQ(glView->getDesignResolutionSize().height, 960);
}

TEST(EAGLViewTest, ContentScaleOnlyBeforeADesignResolution) {
    ASSERT_NE(launchView(), nullptr);
    CCEGLView* glView = CCEGLView::sharedOpenGLView();
    // The shared GL view lives for the whole program: an earlier test may have given it a design
    // resolution.
    glView->setDesignResolutionSize(640, 960, kResolutionUnKnown);
    launchView()->layoutIfNeeded();
    EXPECT_TRUE(glView->setContentScaleFactor(2));
    EXPECT_FLOAT_EQ(glView->getScaleX(), 2);
    EXPECT_FLOAT_EQ(glView->getScaleY(), 2);
    EXPECT_TRUE(launchView()->needsLayout());
    glView->setDesignResolutionSize(640, 960, kResolutionNoBorder);
    EXPECT_DEBUG_DEATH(glView->setContentScaleFactor(1), "m_eResolutionPolicy == kResolutionUnKnown");
}

TEST(EAGLViewTest, SwapPresentsTheClearColour) {
    EAGLView* view = launchView();
    ASSERT_NE(view, nullptr);
    glViewport(0, 0, 640, 960);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CCEGLView::sharedOpenGLView()->swapBuffers();
    const PresentedFrame& frame = view->context()->lastPresentedFrame();
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 960);
    for (const auto& p : {std::make_pair(0, 0), std::make_pair(320, 480), std::make_pair(639, 959)}) {
        EXPECT_EQ(frame.pixel(p.first, p.second), 0x0000FFFFu) << p.first << "," << p.second;
    }
}

TEST(EAGLViewTest, ResizingFollowsTheFrame) {
    EAGLView* view = launchView();
    ASSERT_NE(view, nullptr);
    view->setFrame(CGRectMake(0, 0, 160, 120));
    view->layoutIfNeeded();
    EXPECT_EQ(view->surfaceSize().width, 320);
    EXPECT_EQ(view->surfaceSize().height, 240);
    const CGPoint p = view->convertPointFromViewToSurface(CGPointMake(10, 20));
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 40);
    const CGRect r = view->convertRectFromViewToSurface(CGRectMake(10, 20, 30, 40));
    EXPECT_EQ(r.size.width, 60);
    EXPECT_EQ(r.size.height, 80);
    EXPECT_EQ(view->convertPixelFormat("EAGLColorFormat565"), static_cast<GLenum>(GL_RGB565));
    EXPECT_EQ(view->convertPixelFormat(kEAGLColorFormatRGBA8), static_cast<GLenum>(GL_RGBA8_OES));
}

TEST(EAGLViewTest, MultisamplingUsesAtMostTheDriverMaximum) {
    UIScreen::mainScreen()->configure(CGSizeMake(32, 32), 1);
    std::unique_ptr<EAGLView> view =
        EAGLView::viewWithFrame(CGRectMake(0, 0, 32, 32), kEAGLColorFormatRGBA8, 0, false, true, 64);
    ASSERT_NE(view, nullptr);
    GLint maximum = 0;
    glGetIntegerv(GL_MAX_SAMPLES_APPLE, &maximum);
    EXPECT_EQ(view->renderer()->samplesToUse(), static_cast<unsigned int>(maximum));
    EXPECT_TRUE(view->renderer()->resizeFromLayer(static_cast<CAEAGLLayer*>(view->layer())));
    EXPECT_NE(view->renderer()->msaaColorBuffer(), 0u);
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    view->swapBuffers();
    EXPECT_EQ(view->context()->lastPresentedFrame().pixel(16, 16), 0xFFFF00FFu);
}

TEST(EAGLViewTest, DensityIsCachedFromTheFirstCall) {
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    EXPECT_EQ(CCDevice::getDPI(), 326);
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiomPad);
    UIScreen::mainScreen()->configure(CGSizeMake(768, 1024), 1);
    EXPECT_EQ(CCDevice::getDPI(), 326);
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiomPhone);
}

// SDL chooses its video driver once per process, so the view is made in a new program (the
// "threadsafe" death-test style runs the test again there), where no view came before.
TEST(EAGLViewTest, NoGLESGivesNoViewAndAClearMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            std::unique_ptr<EAGLView> view = EAGLView::viewWithFrame(CGRectMake(0, 0, 32, 32));
            _exit(!view && !EAGLView::sharedEGLView() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "OpenGL ES 2.O is required.");
}

}  // namespace
