#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CoreGraphics/CGGeometry.h"
#include "Foundation/NSRunLoop.h"
#include "UIKit/UILocalNotification.h"
#include "UIKit/UITouch.h"

union SDL_Event;
class UIApplication;
class UIGestureRecognizer;
class UIView;

enum UIInterfaceOrientation {
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeRight = 3,
    UIInterfaceOrientationLandscapeLeft = 4,
};

enum UIApplicationState {
    UIApplicationStateActive,
    UIApplicationStateInactive,
    UIApplicationStateBackground,
};

class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;
    virtual void applicationWillResignActive(UIApplication*) {}
    virtual void applicationDidBecomeActive(UIApplication*) {}
    virtual void applicationDidEnterBackground(UIApplication*) {}
    virtual void applicationWillEnterForeground(UIApplication*) {}
    virtual void applicationWillTerminate(UIApplication*) {}
    virtual void applicationDidReceiveLocalNotification(UIApplication*, const UILocalNotification&) {}
};

// The application: its life-cycle state, the status-bar orientation, and the delivery of
// window-system events (touches, text, focus) from SDL. Tests drive the same paths through
// the injection calls.
class UIApplication {
public:
    // The most touches UIKit tracks at once; more fingers are ignored.
    static constexpr int kMaxTouches = 10;

    static UIApplication& sharedApplication();

    UIApplicationDelegate* delegate() const { return delegate_; }
    void setDelegate(UIApplicationDelegate* delegate) { delegate_ = delegate; }
    UIApplicationState applicationState() const { return state_; }
    UIInterfaceOrientation statusBarOrientation() const { return orientation_; }
    void setStatusBarOrientation(UIInterfaceOrientation orientation) { orientation_ = orientation; }

    // Window-system events are read on the run loop from now on.
    void startEventDelivery(NSRunLoop& runLoop);
    void stopEventDelivery();
    // Reads and delivers every pending window-system event.
    void pumpEvents();

    // Life cycle, as focus and minimising the window cause them.
    void resignActive();
    void becomeActive();
    void enterBackground();
    void enterForeground();
    void terminate();

    // Touches in window points; each call is one event. Ids are the caller's.
    void touchesBegan(const std::vector<std::pair<long, CGPoint>>& touches);
    void touchesMoved(const std::vector<std::pair<long, CGPoint>>& touches);
    void touchesEnded(const std::vector<std::pair<long, CGPoint>>& touches);
    void touchesCancelled(const std::vector<std::pair<long, CGPoint>>& touches);
    int liveTouchCount() const { return static_cast<int>(touches_.size()); }

    // Local notifications the app has scheduled, in scheduling order.
    void scheduleLocalNotification(const UILocalNotification& notification);
    const std::vector<UILocalNotification>& scheduledLocalNotifications() const { return notifications_; }
    // Cancels the first scheduled notification equal to this one.
    void cancelLocalNotification(const UILocalNotification& notification);
    void cancelAllLocalNotifications() { notifications_.clear(); }
    // What the system does when a scheduled notification comes due: the delegate hears of it and
    // a notification that does not repeat leaves the schedule. False when it is not scheduled.
    bool deliverLocalNotification(const UILocalNotification& notification);

    // 0 dark content, 1 light content.
    int statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(int style) { statusBarStyle_ = style; }

    int applicationIconBadgeNumber() const { return badgeNumber_; }
    void setApplicationIconBadgeNumber(int number) { badgeNumber_ = number; }

    // What a desktop's mouse wheel and Escape key do, which a touch screen has no event for: the
    // wheel turned by notches (positive: up, or to the right) with the pointer at a window point,
    // and Escape pressed. Unset: nothing.
    using WheelHandler = std::function<void(CGPoint, float, float)>;
    void setWheelHandler(WheelHandler handler) { wheelHandler_ = std::move(handler); }
    void setEscapeHandler(std::function<void()> handler) { escapeHandler_ = std::move(handler); }

    // The topmost visible view under a screen point, the one a touch there reaches.
    static UIView* viewAt(CGPoint point);

    // Hands the URL to the system, which here only records it; false for an empty URL.
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

private:
    void wheelTurned(const SDL_Event& event);
    void keyPressed(const SDL_Event& event);

    // Which gesture recognisers watch a touch, and what its view has heard of it.
    struct TouchRoute {
        std::vector<std::pair<UIView*, UIGestureRecognizer*>> recognizers;
        bool began = false;     // the view has heard the touch begin
        bool withheld = false;  // the view hears nothing more of it
    };

    UIApplication();
    void deliver(const SDL_Event& event);
    void finish(const std::vector<std::pair<long, CGPoint>>& touches, UITouchPhase phase);
    // Feeds the touch's recognisers; true when one of them takes the touch from the view.
    bool feedRecognizers(TouchRoute& route, CGPoint point, UITouchPhase phase);
    CGPoint windowPoint(float x, float y, bool normalised) const;

    class EventSource;

    UIApplicationDelegate* delegate_ = nullptr;
    UIApplicationState state_ = UIApplicationStateActive;
    UIInterfaceOrientation orientation_ = UIInterfaceOrientationPortrait;
    std::map<long, std::unique_ptr<UITouch>> touches_;
    std::map<long, TouchRoute> routes_;
    std::vector<std::string> openedURLs_;
    WheelHandler wheelHandler_;
    std::function<void()> escapeHandler_;
    std::unique_ptr<EventSource> source_;
    std::vector<UILocalNotification> notifications_;
    int badgeNumber_ = 0;
    int statusBarStyle_ = 0;
    NSRunLoop* runLoop_ = nullptr;
};
