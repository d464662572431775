#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIKit/UIApplication.h"
#include "UIKit/UIView.h"

namespace {

class RecordingView : public UIView {
public:
    using UIView::UIView;

    void touchesBegan(const UITouchSet& touches, UIEvent*) override { record("began", touches); }
    void touchesMoved(const UITouchSet& touches, UIEvent*) override { record("moved", touches); }
    void touchesEnded(const UITouchSet& touches, UIEvent*) override { record("ended", touches); }
    void touchesCancelled(const UITouchSet& touches, UIEvent*) override { record("cancelled", touches); }

    std::vector<std::string> log;
    std::vector<CGPoint> points;

private:
    void record(const char* phase, const UITouchSet& touches) {
        log.push_back(std::string(phase) + ":" + std::to_string(touches.size()));
        for (UITouch* t : touches) {
            points.push_back(t->locationInView(this));
        }
    }
};

class RecordingDelegate : public UIApplicationDelegate {
public:
    void applicationWillResignActive(UIApplication*) override { log += "resign "; }
    void applicationDidBecomeActive(UIApplication*) override { log += "active "; }
    void applicationDidEnterBackground(UIApplication*) override { log += "background "; }
    void applicationWillEnterForeground(UIApplication*) override { log += "foreground "; }
    std::string log;
};

TEST(UIApplicationTest, TouchesReachTheViewUnderThemInViewPoints) {
    UIWindow window(CGRectMake(0, 0, 320, 480));
    RecordingView back(CGRectMake(0, 0, 320, 480));
    RecordingView front(CGRectMake(100, 200, 50, 50));
    window.addSubview(&back);
    window.addSubview(&front);
    window.makeKeyAndVisible();
    UIApplication& app = UIApplication::sharedApplication();

    app.touchesBegan({{1, CGPointMake(110, 220)}, {2, CGPointMake(10, 20)}});
    app.touchesMoved({{1, CGPointMake(120, 230)}, {9, CGPointMake(0, 0)}});
    app.touchesEnded({{1, CGPointMake(121, 231)}});
    app.touchesCancelled({{2, CGPointMake(11, 21)}});
    EXPECT_EQ(app.liveTouchCount(), 0);

    EXPECT_EQ(front.log, (std::vector<std::string>{"began:1", "moved:1", "ended:1"}));
    EXPECT_EQ(back.log, (std::vector<std::string>{"began:1", "cancelled:1"}));
    ASSERT_EQ(front.points.size(), 3u);
    EXPECT_EQ(front.points[0].x, 10);
    EXPECT_EQ(front.points[0].y, 20);
    EXPECT_EQ(front.points[2].x, 21);
    ASSERT_EQ(back.points.size(), 2u);
    EXPECT_EQ(back.points[1].y, 21);
}

TEST(UIApplicationTest, AtMostTenTouchesAreTracked) {
    UIWindow window(CGRectMake(0, 0, 320, 480));
    RecordingView view(CGRectMake(0, 0, 320, 480));
    window.addSubview(&view);
    window.makeKeyAndVisible();
    std::vector<std::pair<long, CGPoint>> fingers;
    for (long id = 0; id < 12; ++id) {
        fingers.push_back({id, CGPointMake(10.0 * id, 10)});
    }
    UIApplication& app = UIApplication::sharedApplication();
    app.touchesBegan(fingers);
    EXPECT_EQ(app.liveTouchCount(), UIApplication::kMaxTouches);
    EXPECT_EQ(view.log, (std::vector<std::string>{"began:10"}));
    app.touchesBegan({{3, CGPointMake(1, 1)}});
    app.touchesEnded(fingers);
    EXPECT_EQ(view.log, (std::vector<std::string>{"began:10", "ended:10"}));
    EXPECT_EQ(app.liveTouchCount(), 0);
}

TEST(UIApplicationTest, LifeCycleReachesTheDelegateInOrder) {
    UIApplication& app = UIApplication::sharedApplication();
    RecordingDelegate delegate;
    app.setDelegate(&delegate);
    app.resignActive();
    app.becomeActive();
    app.enterBackground();
    EXPECT_EQ(app.applicationState(), UIApplicationStateBackground);
    app.enterBackground();
    app.enterForeground();
    app.becomeActive();
    EXPECT_EQ(app.applicationState(), UIApplicationStateActive);
    EXPECT_EQ(delegate.log, "resign active resign background foreground active ");
    app.setDelegate(nullptr);
}

}  // namespace

#include <SDL2/SDL.h>

#include <cstring>

#include "GLES/EAGLContext.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UITextInput.h"

namespace {

class TypingView : public RecordingView, public UITextInput {
public:
    TypingView() : RecordingView(CGRectMake(0, 0, 320, 480)) {}
    bool canBecomeFirstResponder() override { return true; }
    bool hasText() override { return false; }
    void insertText(const std::string& t) override { text += t; }
    void deleteBackward() override { text += "<bs>"; }
    void setMarkedText(const std::string* marked, NSRange) override { text += "[" + *marked + "]"; }
    void unmarkText() override {}
    CGRect caretRect() override { return CGRectZero; }
    std::string text;
};

TEST(UIApplicationTest, WindowSystemEventsBecomeTouchesTextAndLifeCycle) {
    // The GL surface brings up the window system; it stays for the run.
    static EAGLContext* surface = EAGLContext::create(kEAGLRenderingAPIOpenGLES2).release();
    ASSERT_NE(surface, nullptr);
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    UIWindow window(CGRectMake(0, 0, 320, 480));
    TypingView view;
    window.addSubview(&view);
    window.makeKeyAndVisible();
    ASSERT_TRUE(view.becomeFirstResponder());
    RecordingDelegate delegate;
    UIApplication::sharedApplication().setDelegate(&delegate);

    SDL_Event e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 60;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 102;
    e.button.y = 64;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTEDITING;
    std::strcpy(e.edit.text, "ni");
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "\xE4\xBD\xA0");
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;  // the window's full screen, not the field's
    SDL_PushEvent(&e);
    e.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    // The keyboard going to another window and back leaves the app active.
    for (Uint8 window :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}) {
        e.window.event = window;
        SDL_PushEvent(&e);
    }

    UIApplication::sharedApplication().pumpEvents();
    view.resignFirstResponder();
    UIApplication::sharedApplication().setDelegate(nullptr);

    EXPECT_EQ(view.log, (std::vector<std::string>{"began:1", "ended:1"}));
    ASSERT_EQ(view.points.size(), 2u);
    EXPECT_EQ(view.points[0].x, 50);
    EXPECT_EQ(view.points[0].y, 30);
    EXPECT_EQ(view.points[1].y, 32);
    EXPECT_EQ(view.text, "[ni]\xE4\xBD\xA0<bs>\n");
    EXPECT_EQ(delegate.log, "resign background foreground active resign background foreground active ");
}

}  // namespace

#include "UIKit/UIWindowInput.h"

namespace {

TEST(UIApplicationTest, WindowInputIsDeliveredByTheNextPumpAsAPersonsMouseAndKeys) {
    static EAGLContext* surface = EAGLContext::create(kEAGLRenderingAPIOpenGLES2).release();
    ASSERT_NE(surface, nullptr);
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    UIWindow window(CGRectMake(0, 0, 320, 480));
    TypingView view;
    window.addSubview(&view);
    window.makeKeyAndVisible();
    ASSERT_TRUE(view.becomeFirstResponder());

    EXPECT_TRUE(UIWindowInput::moveMouse(200, 120, false));
    EXPECT_TRUE(UIWindowInput::pressMouseButton(200, 120, true));
    EXPECT_TRUE(UIWindowInput::moveMouse(210, 130, true));
    EXPECT_TRUE(UIWindowInput::pressMouseButton(212, 134, false));
    EXPECT_TRUE(UIWindowInput::typeText("h\xC3\xA9\xE4\xBD\xA0"));
    EXPECT_TRUE(UIWindowInput::pressKey(UIWindowKeyBackspace, true));
    EXPECT_TRUE(UIWindowInput::pressKey(UIWindowKeyBackspace, false));
    EXPECT_TRUE(UIWindowInput::pressKey(UIWindowKeyReturn, true));
    EXPECT_TRUE(UIWindowInput::pressKey(UIWindowKeyReturn, false));
    EXPECT_TRUE(view.log.empty()) << "nothing arrives before the pump";
    EXPECT_EQ(view.text, "");

    UIApplication::sharedApplication().pumpEvents();
    view.resignFirstResponder();

    // A motion without the button held is no touch; the pixels are halved into points.
    EXPECT_EQ(view.log, (std::vector<std::string>{"began:1", "moved:1", "ended:1"}));
    ASSERT_EQ(view.points.size(), 3u);
    EXPECT_EQ(view.points[0].x, 100);
    EXPECT_EQ(view.points[0].y, 60);
    EXPECT_EQ(view.points[1].x, 105);
    EXPECT_EQ(view.points[2].y, 67);
    EXPECT_EQ(view.text, "h\xC3\xA9\xE4\xBD\xA0<bs>\n");
}

}  // namespace
