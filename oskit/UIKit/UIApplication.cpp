#include "UIKit/UIApplication.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "UIKit/UIAlertView.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"

namespace {

const long kMouseTouchId = -1;
const double kEventPollPeriod = 1.0 / 120.0;

}  // namespace

// Reads window-system events on the run loop, twice per screen refresh.
class UIApplication::EventSource : public NSRunLoopSource {
public:
    EventSource(UIApplication& application, double start) : application_(application), next_(start) {}
    double fireDate() const override { return next_; }
    void fire(NSRunLoop& runLoop) override {
        next_ = runLoop.clock().now() + kEventPollPeriod;
        application_.pumpEvents();
    }

private:
    UIApplication& application_;
    double next_;
};

UIApplication::UIApplication() = default;

UIApplication& UIApplication::sharedApplication() {
    static UIApplication application;
    return application;
}

void UIApplication::startEventDelivery(NSRunLoop& runLoop) {
    stopEventDelivery();
    runLoop_ = &runLoop;
    source_.reset(new EventSource(*this, runLoop.clock().now()));
    runLoop.addSource(source_.get());
}

void UIApplication::stopEventDelivery() {
    if (runLoop_) {
        runLoop_->removeSource(source_.get());
        runLoop_ = nullptr;
    }
    source_.reset();
}

void UIApplication::pumpEvents() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        deliver(event);
    }
}

CGPoint UIApplication::windowPoint(float x, float y, bool normalised) const {
    const UIScreen* screen = UIScreen::mainScreen();
    if (normalised) {
        return CGPointMake(x * screen->bounds().size.width, y * screen->bounds().size.height);
    }
    return CGPointMake(x / screen->scale(), y / screen->scale());
}

void UIApplication::deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const std::vector<std::pair<long, CGPoint>> touch = {
                    {kMouseTouchId, windowPoint(event.button.x, event.button.y, false)}};
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    touchesBegan(touch);
                } else {
                    touchesEnded(touch);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK)) {
                touchesMoved({{kMouseTouchId, windowPoint(event.motion.x, event.motion.y, false)}});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const std::vector<std::pair<long, CGPoint>> touch = {
                {static_cast<long>(event.tfinger.fingerId), windowPoint(event.tfinger.x, event.tfinger.y, true)}};
            if (event.type == SDL_FINGERDOWN) {
                touchesBegan(touch);
            } else if (event.type == SDL_FINGERMOTION) {
                touchesMoved(touch);
            } else {
                touchesEnded(touch);
            }
            break;
        }
        case SDL_TEXTINPUT:
            UIKeyboard::shared().typeText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            UIKeyboard::shared().compose(event.edit.text);
            break;
        case SDL_KEYDOWN:
            keyPressed(event);
            break;
        case SDL_MOUSEWHEEL:
            wheelTurned(event);
            break;
        case SDL_WINDOWEVENT:
            // A desk's window that loses the keyboard to another window is still in sight and
            // plays on; the app goes inactive and into the background only when it is minimised
            // or hidden, and comes back when it is restored or shown.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    enterForeground();
                    break;
                default:
                    break;
            }
            break;
        case SDL_QUIT:
            terminate();
            break;
        default:
            break;
    }
}

void UIApplication::keyPressed(const SDL_Event& event) {
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            UIKeyboard::shared().typeBackspace();
            break;
        case SDLK_RETURN:
            // Alt+Return is the window's own: full screen and back.
            if ((event.key.keysym.mod & KMOD_ALT) == 0) UIKeyboard::shared().typeReturn();
            break;
        case SDLK_ESCAPE:
            if (escapeHandler_ && !event.key.repeat) escapeHandler_();
            break;
        default:
            break;
    }
}

void UIApplication::wheelTurned(const SDL_Event& event) {
    if (!wheelHandler_ || event.wheel.which == SDL_TOUCH_MOUSEID) return;
    const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    wheelHandler_(windowPoint(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY), false),
                  sign * event.wheel.preciseX, sign * event.wheel.preciseY);
}

void UIApplication::resignActive() {
    if (state_ != UIApplicationStateActive) {
        return;
    }
    state_ = UIApplicationStateInactive;
    if (delegate_) {
        delegate_->applicationWillResignActive(this);
    }
}

void UIApplication::becomeActive() {
    if (state_ != UIApplicationStateInactive) {
        return;
    }
    state_ = UIApplicationStateActive;
    if (delegate_) {
        delegate_->applicationDidBecomeActive(this);
    }
}

void UIApplication::enterBackground() {
    resignActive();
    if (state_ != UIApplicationStateInactive) {
        return;
    }
    state_ = UIApplicationStateBackground;
    if (delegate_) {
        delegate_->applicationDidEnterBackground(this);
    }
}

void UIApplication::enterForeground() {
    if (state_ != UIApplicationStateBackground) {
        return;
    }
    state_ = UIApplicationStateInactive;
    if (delegate_) {
        delegate_->applicationWillEnterForeground(this);
    }
    becomeActive();
}

void UIApplication::terminate() {
    if (delegate_) {
        delegate_->applicationWillTerminate(this);
    }
    if (runLoop_) {
        NSRunLoop* runLoop = runLoop_;
        stopEventDelivery();
        runLoop->stop();
    }
}

namespace {

// Hands touches to their views, one call per view, views in the order of their first touch.
void deliverByView(const UITouchSet& touches, void (UIResponder::*handler)(const UITouchSet&, UIEvent*)) {
    std::vector<std::pair<UIView*, UITouchSet>> groups;
    for (UITouch* touch : touches) {
        auto group = std::find_if(groups.begin(), groups.end(), [touch](const std::pair<UIView*, UITouchSet>& g) {
            return g.first == touch->view();
        });
        if (group == groups.end()) {
            groups.push_back({touch->view(), UITouchSet()});
            group = groups.end() - 1;
        }
        group->second.push_back(touch);
    }
    for (auto& group : groups) {
        if (!UIView::isLive(group.first)) {
            continue;
        }
        UIEvent event(group.second);
        (group.first->*handler)(group.second, &event);
    }
}

}  // namespace

// The topmost alert is modal and takes every touch, then the windows from the highest level down.
UIView* UIApplication::viewAt(CGPoint point) {
    if (UIAlertView* alert = UIAlertView::topmostAlert()) {
        return alert->hitTest(point);
    }
    const std::vector<UIWindow*> windows = UIWindow::windowsByLevel();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        UIWindow* window = *it;
        if (window->isHidden()) continue;
        const CGPoint local = CGPointMake(point.x - window->frame().origin.x, point.y - window->frame().origin.y);
        if (UIView* view = window->hitTest(local)) return view;
    }
    return nullptr;
}

namespace {

void deliverTo(UITouch* touch, void (UIResponder::*handler)(const UITouchSet&, UIEvent*)) {
    UITouchSet one{touch};
    deliverByView(one, handler);
}

}  // namespace

bool UIApplication::feedRecognizers(TouchRoute& route, CGPoint point, UITouchPhase phase) {
    bool taken = false;
    for (auto& [owner, recognizer] : route.recognizers) {
        if (!UIView::isLive(owner)) continue;
        switch (phase) {
            case UITouchPhaseBegan:
                recognizer->touchBegan(point);
                break;
            case UITouchPhaseMoved:
                recognizer->touchMoved(point);
                break;
            case UITouchPhaseEnded:
                recognizer->touchEnded(point);
                break;
            default:
                recognizer->touchCancelled(point);
                break;
        }
        taken = taken || (recognizer->hasRecognized() && recognizer->cancelsTouchesInView());
    }
    return taken;
}

void UIApplication::touchesBegan(const std::vector<std::pair<long, CGPoint>>& touches) {
    UITouchSet began;
    for (const auto& entry : touches) {
        if (touches_.count(entry.first) || liveTouchCount() >= kMaxTouches) {
            continue;
        }
        UIView* view = viewAt(entry.second);
        if (!view) continue;
        touches_[entry.first].reset(new UITouch(view, entry.second));
        TouchRoute& route = routes_[entry.first];
        bool delayed = false;
        for (UIView* v = view; v; v = v->superview()) {
            for (const auto& recognizer : v->gestureRecognizers()) {
                if (!recognizer->shouldWatchTouchOn(view)) continue;
                route.recognizers.push_back({v, recognizer.get()});
                delayed = delayed || recognizer->delaysTouchesBegan();
            }
        }
        feedRecognizers(route, entry.second, UITouchPhaseBegan);
        if (!delayed) {
            route.began = true;
            began.push_back(touches_[entry.first].get());
        }
    }
    deliverByView(began, &UIResponder::touchesBegan);
}

void UIApplication::touchesMoved(const std::vector<std::pair<long, CGPoint>>& touches) {
    UITouchSet moved;
    for (const auto& entry : touches) {
        auto it = touches_.find(entry.first);
        if (it == touches_.end()) continue;
        it->second->moveTo(entry.second, UITouchPhaseMoved);
        TouchRoute& route = routes_[entry.first];
        const bool taken = feedRecognizers(route, entry.second, UITouchPhaseMoved);
        if (route.withheld) continue;
        if (taken) {
            route.withheld = true;
            if (route.began) deliverTo(it->second.get(), &UIResponder::touchesCancelled);
        } else if (route.began) {
            moved.push_back(it->second.get());
        }
    }
    deliverByView(moved, &UIResponder::touchesMoved);
}

void UIApplication::touchesEnded(const std::vector<std::pair<long, CGPoint>>& touches) {
    finish(touches, UITouchPhaseEnded);
}

void UIApplication::touchesCancelled(const std::vector<std::pair<long, CGPoint>>& touches) {
    finish(touches, UITouchPhaseCancelled);
}

void UIApplication::finish(const std::vector<std::pair<long, CGPoint>>& touches, UITouchPhase phase) {
    UITouchSet ending;
    std::vector<std::unique_ptr<UITouch>> finished;
    for (const auto& entry : touches) {
        auto it = touches_.find(entry.first);
        if (it == touches_.end()) {
            continue;
        }
        it->second->moveTo(entry.second, phase);
        TouchRoute route = routes_[entry.first];
        routes_.erase(entry.first);
        const bool taken = feedRecognizers(route, entry.second, phase);
        if (!route.withheld && taken) {
            if (route.began) deliverTo(it->second.get(), &UIResponder::touchesCancelled);
        } else if (!route.withheld) {
            if (!route.began) deliverTo(it->second.get(), &UIResponder::touchesBegan);
            ending.push_back(it->second.get());
        }
        finished.push_back(std::move(it->second));
        touches_.erase(it);
    }
    deliverByView(ending, phase == UITouchPhaseEnded ? &UIResponder::touchesEnded : &UIResponder::touchesCancelled);
}

void UIApplication::scheduleLocalNotification(const UILocalNotification& notification) {
    notifications_.push_back(notification);
}

void UIApplication::cancelLocalNotification(const UILocalNotification& notification) {
    auto it = std::find(notifications_.begin(), notifications_.end(), notification);
    if (it != notifications_.end()) {
        notifications_.erase(it);
    }
}

bool UIApplication::deliverLocalNotification(const UILocalNotification& notification) {
    auto it = std::find(notifications_.begin(), notifications_.end(), notification);
    if (it == notifications_.end()) {
        return false;
    }
    const UILocalNotification delivered = *it;
    if (delivered.repeatInterval == NSCalendarUnitNone) {
        notifications_.erase(it);
    }
    if (delegate_) {
        delegate_->applicationDidReceiveLocalNotification(this, delivered);
    }
    return true;
}

bool UIApplication::openURL(const std::string& url) {
    if (url.empty()) {
        return false;
    }
    openedURLs_.push_back(url);
    return true;
}
