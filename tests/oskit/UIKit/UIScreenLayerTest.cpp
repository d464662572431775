#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GLES/EAGLContext.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIProgressHUD.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIScreenLayer.h"
#include "UIKit/UIStringDrawing.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIView.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb rgbOf(uint32_t pixel) { return {int(pixel >> 24), int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF)}; }

// The GL view's frame as the engine leaves it (solid red), presented with the UIKit views over it.
class UIScreenLayerTest : public ::testing::Test {
protected:
    static EAGLContext* context() {
        static EAGLContext* c = EAGLContext::create(kEAGLRenderingAPIOpenGLES2).release();
        return c;
    }

    void SetUp() override {
        ASSERT_TRUE(context());
        ASSERT_TRUE(EAGLContext::setCurrentContext(context()));
        screen_ = UIScreen::mainScreen()->bounds();
        scale_ = UIScreen::mainScreen()->scale();
        layer_.setBounds(screen_);
        layer_.setContentsScale(scale_);
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        ASSERT_TRUE(context()->renderbufferStorage(GL_RENDERBUFFER, &layer_));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        window_ = std::make_unique<UIWindow>(screen_);
        window_->makeKeyAndVisible();
    }

    void TearDown() override {
        while (UIAlertView* alert = UIAlertView::topmostAlert()) {
            alert->dismissWithClickedButtonIndex(0);
        }
        window_.reset();
        glDeleteRenderbuffers(1, &colour_);
        glDeleteFramebuffers(1, &framebuffer_);
    }

    const PresentedFrame& present() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(0, 0, GLsizei(screen_.size.width * scale_), GLsizei(screen_.size.height * scale_));
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        EXPECT_TRUE(context()->presentRenderbuffer(GL_RENDERBUFFER));
        return context()->lastPresentedFrame();
    }

    // The frame's pixel under a point of the screen.
    static Rgb at(const PresentedFrame& frame, CGFloat x, CGFloat y) {
        const CGFloat scale = UIScreen::mainScreen()->scale();
        return rgbOf(frame.pixel(int(x * scale), int(y * scale)));
    }

    // Whether any pixel of the rectangle (points) passes the test.
    template <typename Test>
    static bool anyPixelIn(const PresentedFrame& frame, CGRect rect, Test test) {
        const CGFloat scale = UIScreen::mainScreen()->scale();
        for (int y = int(rect.origin.y * scale); y < int((rect.origin.y + rect.size.height) * scale); ++y) {
            for (int x = int(rect.origin.x * scale); x < int((rect.origin.x + rect.size.width) * scale); ++x) {
                if (test(rgbOf(frame.pixel(x, y)))) return true;
            }
        }
        return false;
    }

    static void tap(CGPoint point) {
        UIApplication::sharedApplication().touchesBegan({{7, point}});
        UIApplication::sharedApplication().touchesEnded({{7, point}});
    }

    CGRect screen_;
    CGFloat scale_ = 1;
    CAEAGLLayer layer_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    std::unique_ptr<UIWindow> window_;
};

class RecordingView : public UIView {
public:
    using UIView::UIView;
    void touchesBegan(const UITouchSet&, UIEvent*) override { ++began; }
    int began = 0;
};

class RecordingAlertDelegate : public UIAlertViewDelegate {
public:
    void alertViewClickedButtonAtIndex(UIAlertView&, int buttonIndex) override { clicked.push_back(buttonIndex); }
    std::vector<int> clicked;
};

TEST_F(UIScreenLayerTest, ViewsThatDrawNothingLeaveTheGLFrameAlone) {
    UIView glStandIn(screen_);
    window_->addSubview(&glStandIn);
    EXPECT_FALSE(UIScreenLayer::hasContent());
    const PresentedFrame& frame = present();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.pixel(10, 10), 0xFF0000FFu);

    // A hidden view with a background shows nothing either.
    UIView hidden(CGRectMake(0, 0, 50, 50));
    hidden.setBackgroundColor(UIColorRGBA{0, 0, 1, 1});
    hidden.setHidden(true);
    window_->addSubview(&hidden);
    EXPECT_EQ(present().pixel(10, 10), 0xFF0000FFu);
}

TEST_F(UIScreenLayerTest, BackgroundsAndLabelsAreCompositedOverTheGLFrame) {
    UIView panel(CGRectMake(20, 40, 100, 60));
    panel.setBackgroundColor(UIColorRGBA{0, 0, 1, 1});
    UILabel label(CGRectMake(0, 0, 100, 60));
    label.setText("Hello");
    label.setTextColor(UIColorRGBA{1, 1, 1, 1});
    panel.addSubview(&label);
    UIView glass(CGRectMake(150, 40, 40, 40));
    glass.setBackgroundColor(UIColorRGBA{0, 1, 0, 0.5});
    window_->addSubview(&panel);
    window_->addSubview(&glass);

    const PresentedFrame& frame = present();
    const Rgb outside = at(frame, 5, 5);
    EXPECT_EQ(outside.r, 255);
    EXPECT_EQ(outside.b, 0);
    const Rgb corner = at(frame, 22, 42);
    EXPECT_EQ(corner.r, 0);
    EXPECT_EQ(corner.b, 255);
    // Half-transparent green over the red frame.
    const Rgb mixed = at(frame, 170, 60);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.g, 128, 2);
    // The label's white text inside the panel.
    EXPECT_TRUE(anyPixelIn(frame, CGRectMake(20, 40, 100, 60), [](Rgb p) { return p.r > 200 && p.g > 200; }));
}

// The layer of the views costs a frame's worth of pixels twice over (in memory and in the driver):
// it is held only while something is drawn over the frame, and made again when a view shows.
TEST_F(UIScreenLayerTest, TheViewsLayerIsLetGoWhileNothingIsOverTheFrame) {
    UIView panel(CGRectMake(20, 40, 100, 60));
    panel.setBackgroundColor(UIColorRGBA{0, 0, 1, 1});
    window_->addSubview(&panel);
    EXPECT_EQ(at(present(), 22, 42).b, 255);
    EXPECT_TRUE(context()->holdsViewLayer());

    panel.setHidden(true);
    const Rgb alone = at(present(), 22, 42);
    EXPECT_EQ(alone.r, 255);
    EXPECT_EQ(alone.b, 0);
    EXPECT_FALSE(context()->holdsViewLayer());

    panel.setHidden(false);
    const Rgb again = at(present(), 22, 42);
    EXPECT_EQ(again.r, 0);
    EXPECT_EQ(again.b, 255);
    EXPECT_TRUE(context()->holdsViewLayer());
    panel.removeFromSuperview();
}

TEST_F(UIScreenLayerTest, PresentingViewsLeavesTheGLStateTheEngineSet) {
    UIView panel(CGRectMake(0, 0, 50, 50));
    panel.setBackgroundColor(UIColorRGBA{0, 0, 1, 1});
    window_->addSubview(&panel);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    present();
    GLint bound = 0, src = 0, dst = 0, framebuffer = 0, program = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(GLuint(bound), texture);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(GLuint(framebuffer), framebuffer_);
    EXPECT_EQ(program, 0);
    glDisable(GL_BLEND);
    glDeleteTextures(1, &texture);
}

TEST_F(UIScreenLayerTest, AnAlertDimsTheScreenAndShowsItsBoxTextsAndButtons) {
    RecordingAlertDelegate delegate;
    UIAlertView& alert = UIAlertView::show(std::make_unique<UIAlertView>(
        "No network", "Check the connection", &delegate, "Cancel", std::vector<std::string>{"Retry"}));
    const PresentedFrame& frame = present();
    const Rgb dimmed = at(frame, 5, 5);
    EXPECT_NEAR(dimmed.r, 153, 2);
    const CGRect box = alert.boxFrame();
    EXPECT_TRUE(CGRectContainsPoint(screen_, CGPointMake(box.origin.x + box.size.width / 2, box.origin.y)));
    const Rgb inside = at(frame, box.origin.x + 4, box.origin.y + box.size.height / 2);
    EXPECT_GT(inside.r, 240);
    EXPECT_GT(inside.g, 240);
    auto dark = [](Rgb p) { return p.r < 100 && p.g < 100 && p.b < 100; };
    auto blue = [](Rgb p) { return p.b > 200 && p.r < 120; };
    const CGRect texts =
        CGRectMake(box.origin.x, box.origin.y, box.size.width, alert.buttonFrame(0).origin.y - box.origin.y);
    EXPECT_TRUE(anyPixelIn(frame, texts, dark));
    EXPECT_TRUE(anyPixelIn(frame, alert.buttonFrame(0), blue));
    EXPECT_TRUE(anyPixelIn(frame, alert.buttonFrame(1), blue));
    // Two buttons sit side by side, the cancel button on the left.
    EXPECT_LT(alert.buttonFrame(0).origin.x, alert.buttonFrame(1).origin.x);
    EXPECT_EQ(alert.buttonFrame(0).origin.y, alert.buttonFrame(1).origin.y);
    alert.dismissWithClickedButtonIndex(0);
    EXPECT_EQ(delegate.clicked, std::vector<int>{0});
}

// Words of a notice, cut to the given length.
std::string notice(size_t length) {
    static const char* const kWords[] = {"the", "servers", "restart", "at", "noon", "for", "maintenance", "today"};
    std::string text;
    for (size_t i = 0; text.size() < length; ++i) {
        text += kWords[i % 8];
        text += ' ';
    }
    return text.substr(0, length);
}

TEST_F(UIScreenLayerTest, AnAlertWithAHugeTextFitsTheScreenAndItsButtonsAnswer) {
    std::string ideographs;
    for (int i = 0; i < 10000; ++i) {
        ideographs += "\xE5\x85\xAC";  // one ideograph, three bytes
    }
    struct Case {
        const char* what;
        std::string title;
        std::string message;
    };
    const Case cases[] = {
        {"notice of 30,000 characters", "Notice", notice(30000)},
        {"30,000 wide letters", "Notice", std::string(30000, 'W')},
        {"10,000 ideographs", "Notice", ideographs},
        {"30,000 line breaks", "Notice", std::string(30000, '\n') + "end"},
        {"title of 30,000 characters", notice(30000), "Check the connection"},
    };
    auto dark = [](Rgb p) { return p.r < 100 && p.g < 100 && p.b < 100; };
    auto blue = [](Rgb p) { return p.b > 200 && p.r < 120; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingAlertDelegate delegate;
        UIAlertView& alert = UIAlertView::show(
            std::make_unique<UIAlertView>(c.title, c.message, &delegate, "Cancel", std::vector<std::string>{"Retry"}));
        const CGRect box = alert.boxFrame();
        EXPECT_GE(box.origin.y, 0);
        EXPECT_LE(box.origin.y + box.size.height, screen_.size.height);
        const CGRect retry = alert.buttonFrame(1);
        EXPECT_GE(retry.origin.y, box.origin.y);
        EXPECT_LE(retry.origin.y + retry.size.height, box.origin.y + box.size.height);

        const PresentedFrame& frame = present();
        const CGRect texts = CGRectMake(box.origin.x, box.origin.y, box.size.width, retry.origin.y - box.origin.y);
        EXPECT_TRUE(anyPixelIn(frame, texts, dark));
        EXPECT_TRUE(anyPixelIn(frame, alert.buttonFrame(0), blue));
        EXPECT_TRUE(anyPixelIn(frame, retry, blue));

        tap(CGPointMake(retry.origin.x + retry.size.width / 2, retry.origin.y + retry.size.height / 2));
        EXPECT_EQ(delegate.clicked, std::vector<int>{1});
        EXPECT_EQ(UIAlertView::topmostAlert(), nullptr);
    }
}

TEST_F(UIScreenLayerTest, AFrameOfAnAlertLaysOutOnlyTheTextItShows) {
    auto frameCost = [this] {
        const size_t before = UIStringGlyphsLaidOut();
        present();
        return UIStringGlyphsLaidOut() - before;
    };
    const std::string text = notice(30000);
    UIAlertView& alert = UIAlertView::show(std::make_unique<UIAlertView>("Notice", text, nullptr, "OK"));
    const size_t first = frameCost();
    const size_t next = frameCost();
    alert.dismissWithClickedButtonIndex(0);
    UIAlertView& longer = UIAlertView::show(std::make_unique<UIAlertView>("Notice", text + text, nullptr, "OK"));
    const size_t longerFirst = frameCost();
    longer.dismissWithClickedButtonIndex(0);
    // What fits on the screen is laid out, however long the text is.
    EXPECT_EQ(first, longerFirst);
    EXPECT_LT(first, text.size() / 10);
    // Later frames draw what the first one measured without measuring it again.
    EXPECT_LT(next, first);
}

TEST_F(UIScreenLayerTest, TheTopmostViewThatTakesATouchGetsIt) {
    RecordingView below(screen_);
    RecordingView above(CGRectMake(0, 0, 100, 100));
    UILabel label(CGRectMake(0, 0, 50, 50));
    label.setText("through");
    window_->addSubview(&below);
    window_->addSubview(&above);
    above.addSubview(&label);

    tap(CGPointMake(10, 10));  // on the label, which takes no touches: the view under it
    tap(CGPointMake(200, 200));
    EXPECT_EQ(above.began, 1);
    EXPECT_EQ(below.began, 1);

    above.setUserInteractionEnabled(false);
    tap(CGPointMake(10, 10));
    EXPECT_EQ(above.began, 1);
    EXPECT_EQ(below.began, 2);
}

TEST_F(UIScreenLayerTest, AnAlertTakesEveryTouchAndItsButtonsAnswerIt) {
    RecordingView below(screen_);
    window_->addSubview(&below);
    RecordingAlertDelegate delegate;
    UIAlertView& first = UIAlertView::show(std::make_unique<UIAlertView>("First", "", &delegate, "OK"));
    UIAlertView& second = UIAlertView::show(
        std::make_unique<UIAlertView>("Second", "", &delegate, "Cancel", std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(UIAlertView::topmostAlert(), &second);

    tap(CGPointMake(2, 2));  // beside the box: swallowed
    EXPECT_EQ(below.began, 0);
    EXPECT_TRUE(delegate.clicked.empty());

    // Three buttons stack, the cancel button last.
    EXPECT_GT(second.buttonFrame(0).origin.y, second.buttonFrame(2).origin.y);
    const CGRect two = second.buttonFrame(2);
    tap(CGPointMake(two.origin.x + two.size.width / 2, two.origin.y + two.size.height / 2));
    ASSERT_EQ(delegate.clicked, std::vector<int>{2});
    EXPECT_EQ(UIAlertView::topmostAlert(), &first);

    const CGRect ok = first.buttonFrame(0);
    tap(CGPointMake(ok.origin.x + 5, ok.origin.y + 5));
    EXPECT_EQ(delegate.clicked, (std::vector<int>{2, 0}));
    EXPECT_EQ(UIAlertView::topmostAlert(), nullptr);
    tap(CGPointMake(2, 2));
    EXPECT_EQ(below.began, 1);
}

TEST_F(UIScreenLayerTest, TextFieldsShowTheirTextPlaceholderDotsAndCaret) {
    UITextField field(CGRectMake(20, 100, 200, 30));
    field.setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    field.setTextColor(UIColorRGBA{0, 0, 0, 1});
    field.setPlaceholder("Account");
    window_->addSubview(&field);
    const CGRect area = field.frame();
    auto black = [](Rgb p) { return p.r < 60 && p.g < 60 && p.b < 60; };
    auto grey = [](Rgb p) { return p.r > 120 && p.r < 230 && std::abs(p.r - p.g) < 20; };
    auto caretBlue = [](Rgb p) { return p.b > 200 && p.r < 100; };

    const PresentedFrame& placeholder = present();
    EXPECT_GT(at(placeholder, 22, 102).r, 250);
    EXPECT_TRUE(anyPixelIn(placeholder, area, grey));
    EXPECT_FALSE(anyPixelIn(placeholder, area, black));
    EXPECT_FALSE(anyPixelIn(placeholder, area, caretBlue));

    // A tap on the field starts editing: the caret shows; typing puts the text in.
    tap(CGPointMake(30, 110));
    ASSERT_TRUE(field.isFirstResponder());
    EXPECT_TRUE(anyPixelIn(present(), area, caretBlue));
    UIKeyboard::shared().typeText("Wi");
    EXPECT_EQ(field.text(), "Wi");
    EXPECT_TRUE(anyPixelIn(present(), area, black));
    // Secure entry shows one dot per character, as wide as the dots.
    field.setSecureTextEntry(true);
    EXPECT_EQ(field.displayedText(), "\u25CF\u25CF");
    EXPECT_TRUE(anyPixelIn(present(), area, black));
    field.resignFirstResponder();
    EXPECT_FALSE(anyPixelIn(present(), area, caretBlue));
}

// A text longer than its field stays on the field's line: while editing its end shows beside the
// caret, so that what a person types is seen; after editing its start shows again. The text is
// thin letters followed by wide ones: the field's left quarter is densely inked only while the
// wide end shows.
TEST_F(UIScreenLayerTest, ATextLongerThanItsFieldShowsItsEndWhileEditing) {
    UITextField field(CGRectMake(20, 100, 200, 30));
    field.setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    field.setTextColor(UIColorRGBA{0, 0, 0, 1});
    window_->addSubview(&field);
    auto black = [](Rgb p) { return p.r < 90 && p.g < 90 && p.b < 90; };
    // The share of the pixel columns of a band of the field that carry ink.
    auto inkedColumns = [&](const PresentedFrame& frame, CGFloat left, CGFloat width) {
        int inked = 0, columns = 0;
        for (CGFloat x = left; x < left + width; x += 1 / scale_, ++columns)
            if (anyPixelIn(frame, CGRectMake(x, 100, 1 / scale_, 30), black)) ++inked;
        return double(inked) / columns;
    };
    tap(CGPointMake(30, 110));
    ASSERT_TRUE(field.isFirstResponder());
    UIKeyboard::shared().typeText(std::string(30, 'l') + std::string(40, 'M'));
    const PresentedFrame& editing = present();
    EXPECT_GT(inkedColumns(editing, 22, 50), 0.6) << "the typed end shows while editing";
    EXPECT_TRUE(anyPixelIn(editing, CGRectMake(200, 100, 20, 30), black)) << "up to the caret";
    EXPECT_FALSE(anyPixelIn(editing, CGRectMake(20, 131, 200, 40), black)) << "on the field's line only";
    field.resignFirstResponder();
    EXPECT_LT(inkedColumns(present(), 22, 50), 0.5) << "its start shows once editing ends";
}

TEST_F(UIScreenLayerTest, AProgressHudDrawsItsBoxAndTextAndTakesTheTouches) {
    RecordingView below(screen_);
    window_->addSubview(&below);
    UIProgressHUD hud(*window_);
    hud.setLabelText("Loading");
    hud.setDetailsLabelText("please wait");
    window_->addSubview(&hud);
    EXPECT_EQ(present().pixel(10, 10), 0xFF0000FFu);  // not shown yet

    hud.show(true);
    const PresentedFrame& frame = present();
    const CGRect box = hud.boxFrame();
    EXPECT_GT(box.size.height, 37 + 2 * 20);  // spinner, two text lines, margins
    const Rgb corner = at(frame, box.origin.x + 6, box.origin.y + box.size.height / 2);
    EXPECT_NEAR(corner.r, 51, 3);       // 80 % black over red
    EXPECT_EQ(at(frame, 5, 5).r, 255);  // no dimming
    EXPECT_TRUE(anyPixelIn(frame, box, [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }));
    tap(CGPointMake(5, 5));
    EXPECT_EQ(below.began, 0);

    hud.setDimBackground(true);
    EXPECT_NEAR(at(present(), 5, 5).r, 128, 2);
    hud.setMode(UIProgressHUDModeText);
    hud.setSquare(true);
    EXPECT_EQ(hud.boxFrame().size.width, hud.boxFrame().size.height);

    hud.hide(true);
    EXPECT_EQ(present().pixel(10, 10), 0xFF0000FFu);
    tap(CGPointMake(5, 5));
    EXPECT_EQ(below.began, 1);
}

}  // namespace
