#include "UIKit/UITouch.h"

#include "UIKit/UIView.h"

UITouch::UITouch(UIView* view, CGPoint locationInWindow)
    : view_(view), location_(locationInWindow), previous_(locationInWindow), phase_(UITouchPhaseBegan) {}

CGPoint UITouch::locationInView(const UIView* view) const {
    return view ? view->convertPointFromWindow(location_) : location_;
}

CGPoint UITouch::previousLocationInView(const UIView* view) const {
    return view ? view->convertPointFromWindow(previous_) : previous_;
}

void UITouch::moveTo(CGPoint locationInWindow, UITouchPhase phase) {
    previous_ = location_;
    location_ = locationInWindow;
    phase_ = phase;
}
