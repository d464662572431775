#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "UIKit/UIApplication.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIScreen.h"
#include "testsupport/RecordingTouchDelegate.h"
#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"
#include "text_input_node/CCIMEDelegate.h"

using namespace engine;

namespace {

class RecordingIMEDelegate : public CCIMEDelegate {
public:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, int length) override { log.push_back("insert:" + std::string(text, length)); }
    void deleteBackward() override { log.push_back("delete"); }
    void keyboardWillShow(CCKeyboardNotificationInfo& info) override { keep("willShow", info); }
    void keyboardDidShow(CCKeyboardNotificationInfo& info) override { keep("didShow", info); }
    void keyboardWillHide(CCKeyboardNotificationInfo& info) override { keep("willHide", info); }
    void keyboardDidHide(CCKeyboardNotificationInfo& info) override { keep("didHide", info); }

    std::vector<std::string> log;
    std::vector<CCKeyboardNotificationInfo> infos;

private:
    void keep(const char* what, CCKeyboardNotificationInfo& info) {
        log.push_back(what);
        infos.push_back(info);
    }
};

// The edit box's native text field, as the GL view finds it by class name.
class NativeTextField : public UIView, public UITextInput {
public:
    NativeTextField() : UIView(CGRectMake(10, 10, 100, 30)) {}
    bool isKindOfClassNamed(const std::string& name) const override {
        return name == "CustomUITextField" || UIView::isKindOfClassNamed(name);
    }
    bool canBecomeFirstResponder() override { return true; }
    bool hasText() override { return false; }
    void insertText(const std::string&) override {}
    void deleteBackward() override {}
    void setMarkedText(const std::string*, NSRange) override {}
    void unmarkText() override {}
    CGRect caretRect() override { return CGRectZero; }
};

// A Retina phone window holding the GL view with the launch design resolution.
struct LaunchWindow {
    UIWindow* window;
    EAGLView* view;
};

LaunchWindow& launchWindow() {
    static LaunchWindow launch = [] {
        UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
        LaunchWindow w{new UIWindow(CGRectMake(0, 0, 320, 480)), nullptr};
        w.view = EAGLView::viewWithFrame(CGRectMake(0, 0, 320, 480), kEAGLColorFormatRGBA8, GL_DEPTH_COMPONENT16_OES)
                     .release();
        if (w.view) {
            w.window->addSubview(w.view);
            w.window->makeKeyAndVisible();
            w.view->layoutIfNeeded();
            CCEGLView::sharedOpenGLView()->setDesignResolutionSize(640, 960, kResolutionNoBorder);
        }
        return w;
    }();
    return launch;
}

class EAGLViewInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(launchWindow().view, nullptr);
        CCEGLView::sharedOpenGLView()->setTouchDelegate(&touches_);
    }
    void TearDown() override {
        CCEGLView::sharedOpenGLView()->setIMEKeyboardState(false);
        CCEGLView::sharedOpenGLView()->setTouchDelegate(nullptr);
    }

    testsupport::RecordingTouchDelegate touches_;
};

TEST_F(EAGLViewInputTest, TouchesReachTheEngineInPixels) {
    UIApplication& app = UIApplication::sharedApplication();
    app.touchesBegan({{1, CGPointMake(10, 20)}});
    app.touchesMoved({{1, CGPointMake(15, 25)}});
    app.touchesEnded({{1, CGPointMake(16, 26)}});
    ASSERT_EQ(touches_.calls.size(), 3u);
    EXPECT_EQ(touches_.calls[0].phase, "began");
    EXPECT_EQ(touches_.calls[0].touches[0].point.x, 20);
    EXPECT_EQ(touches_.calls[0].touches[0].point.y, 40);
    EXPECT_EQ(touches_.calls[1].touches[0].point.x, 30);
    EXPECT_EQ(touches_.calls[2].phase, "ended");
    EXPECT_EQ(touches_.calls[2].touches[0].point.y, 52);
}

TEST_F(EAGLViewInputTest, TypedTextAndKeyboardFramesReachTheTextInputDelegate) {
    RecordingIMEDelegate delegate;
    ASSERT_TRUE(delegate.attachWithIME());
    UIKeyboard& keyboard = UIKeyboard::shared();
    keyboard.setHeight(216);
    keyboard.setAnimationDuration(0.25);

    CCEGLView::sharedOpenGLView()->setIMEKeyboardState(true);
    EAGLView* view = launchWindow().view;
    ASSERT_TRUE(view->isFirstResponder());
    EXPECT_TRUE(view->isKeyboardShown());
    keyboard.typeText("h\xC3\xA9llo");
    keyboard.compose("ni");
    keyboard.typeText("\xE4\xBD\xA0");
    keyboard.compose("\xE5\xA5\xBD");
    keyboard.commitComposition();
    keyboard.commitComposition();
    keyboard.typeBackspace();
    CCEGLView::sharedOpenGLView()->setIMEKeyboardState(false);
    EXPECT_FALSE(view->isKeyboardShown());

    const std::vector<std::string> expected = {
        "willShow", "didShow", "insert:h\xC3\xA9llo", "insert:\xE4\xBD\xA0", "insert:\xE5\xA5\xBD", "delete",
        "willHide", "didHide"};
    EXPECT_EQ(delegate.log, expected);
    ASSERT_EQ(delegate.infos.size(), 4u);
    // 216 points at the bottom of a 480-point portrait screen: the bottom 432 pixels.
    const CCKeyboardNotificationInfo& shown = delegate.infos[0];
    EXPECT_TRUE(shown.end.equals(CCRect(0, 0, 640, 432)));
    EXPECT_TRUE(shown.begin.equals(CCRect(0, -432, 640, 432)));
    EXPECT_FLOAT_EQ(shown.duration, 0.25f);
    EXPECT_TRUE(delegate.infos[3].end.equals(CCRect(0, -432, 640, 432)));
    EXPECT_TRUE(CGRectEqualToRect(view->caretRect(), CGRectZero));
    EXPECT_EQ(view->textInRange(), "");
    EXPECT_FALSE(view->hasText());
    EXPECT_TRUE(CGRectIsNull(view->firstRectForRange()));
    delegate.detachWithIME();
}

// The touch begun before the keyboard rose keeps its place among the engine's five touches for the
// rest of the process, since its end is dropped: the test runs in a program of its own (the test
// run again in the "threadsafe" death-test style), so that the tests after have all five.
void touchWhileKeyboardIsUp(const testsupport::RecordingTouchDelegate& touches) {
    EAGLView* view = launchWindow().view;
    UIApplication& app = UIApplication::sharedApplication();
    app.touchesBegan({{7, CGPointMake(200, 300)}});
    NativeTextField field;
    view->addSubview(&field);
    ASSERT_TRUE(field.becomeFirstResponder());
    ASSERT_TRUE(view->isKeyboardShown());

    app.touchesMoved({{7, CGPointMake(201, 301)}});
    app.touchesEnded({{7, CGPointMake(202, 302)}});
    app.touchesBegan({{8, CGPointMake(250, 400)}});
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_FALSE(view->isKeyboardShown());
    app.touchesEnded({{8, CGPointMake(250, 400)}});
    field.removeFromSuperview();

    // The touch begun before the keyboard rose: its move and end were dropped. The touch that
    // dismissed the field and the keyboard reaches the engine whole.
    ASSERT_EQ(touches.calls.size(), 3u);
    EXPECT_EQ(touches.calls[0].phase, "began");
    EXPECT_EQ(touches.calls[1].phase, "began");
    ASSERT_EQ(touches.calls[1].touches.size(), 1u);
    EXPECT_EQ(touches.calls[1].touches[0].point.x, 500);
    EXPECT_EQ(touches.calls[2].phase, "ended");
    EXPECT_EQ(touches.calls[2].touches.size(), 1u);
}

TEST_F(EAGLViewInputTest, TouchWhileKeyboardIsUpDismissesTheNativeFieldAndGoesOnWithoutIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            touchWhileKeyboardIsUp(touches_);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EAGLViewInputTest, TouchesAreDroppedWhileTheKeyboardStaysUp) {
    // The GL view's own text input keeps the keyboard: no native field to dismiss.
    CCEGLView::sharedOpenGLView()->setIMEKeyboardState(true);
    EAGLView* view = launchWindow().view;
    ASSERT_TRUE(view->isKeyboardShown());
    UIApplication& app = UIApplication::sharedApplication();
    app.touchesBegan({{9, CGPointMake(250, 400)}});
    app.touchesMoved({{9, CGPointMake(251, 401)}});
    app.touchesEnded({{9, CGPointMake(252, 402)}});
    EXPECT_TRUE(view->isKeyboardShown());
    EXPECT_TRUE(touches_.calls.empty());
}

TEST_F(EAGLViewInputTest, ViewMovesOutOfTheKeyboardsWayAndBack) {
    EAGLView* view = launchWindow().view;
    view->doAnimationWhenKeyboardMoveWithDuration(0.3f, 100);
    EXPECT_EQ(view->frame().origin.y, -50) << "100 design points are 50 points on a Retina screen";
    EXPECT_DOUBLE_EQ(UIView::lastAnimationDuration(), 0.3f);
    view->doAnimationWhenKeyboardMoveWithDuration(0.2f, -5);
    EXPECT_EQ(view->frame().origin.y, 0);
    EXPECT_EQ(view->frame().size.height, 480);
}

TEST_F(EAGLViewInputTest, AnotherEditRepostsTheLastWillShow) {
    // Before any keyboard showed, there is nothing to post again: a view that never showed one is
    // the launch view of a new program (the test run again there, in the "threadsafe" style).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RecordingIMEDelegate fresh;
            launchWindow().view->doAnimationWhenAnotherEditBeClicked();
            _exit(fresh.log.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    RecordingIMEDelegate delegate;
    EAGLView* view = launchWindow().view;
    CCEGLView::sharedOpenGLView()->setIMEKeyboardState(true);
    ASSERT_NE(view->keyboardShowNotification(), nullptr);
    delegate.log.clear();
    view->doAnimationWhenAnotherEditBeClicked();
    EXPECT_EQ(delegate.log, std::vector<std::string>{"willShow"});
}

}  // namespace
