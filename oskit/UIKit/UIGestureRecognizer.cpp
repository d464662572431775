#include "UIKit/UIGestureRecognizer.h"

#include <cmath>

#include "UIKit/UIView.h"

namespace {

const CGFloat kSlop = 10;

CGFloat distance(CGPoint a, CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

CGPoint UIGestureRecognizer::locationInView(const UIView* view) const {
    return view ? view->convertPointFromWindow(location_) : location_;
}

bool UIGestureRecognizer::shouldWatchTouchOn(const UIView*) const { return enabled_; }

void UIGestureRecognizer::touchBegan(CGPoint point) {
    state_ = UIGestureRecognizerStatePossible;
    recognized_ = false;
    start_ = location_ = point;
    began(point);
}

void UIGestureRecognizer::touchMoved(CGPoint point) {
    location_ = point;
    if (state_ != UIGestureRecognizerStateFailed) moved(point);
}

void UIGestureRecognizer::touchEnded(CGPoint point) {
    location_ = point;
    if (state_ != UIGestureRecognizerStateFailed) ended(point);
}

void UIGestureRecognizer::touchCancelled(CGPoint point) {
    location_ = point;
    if (state_ == UIGestureRecognizerStateBegan || state_ == UIGestureRecognizerStateChanged) {
        transition(UIGestureRecognizerStateCancelled);
    } else {
        state_ = UIGestureRecognizerStateFailed;
    }
}

void UIGestureRecognizer::transition(UIGestureRecognizerState state) {
    state_ = state;
    if (state == UIGestureRecognizerStateFailed) return;
    recognized_ = true;
    if (action_) action_(*this);
}

void UIPanGestureRecognizer::moved(CGPoint point) {
    translation_ = CGPointMake(point.x - start().x, point.y - start().y);
    if (state() == UIGestureRecognizerStatePossible) {
        if (distance(point, start()) >= kSlop) transition(UIGestureRecognizerStateBegan);
    } else {
        transition(UIGestureRecognizerStateChanged);
    }
}

void UIPanGestureRecognizer::ended(CGPoint point) {
    translation_ = CGPointMake(point.x - start().x, point.y - start().y);
    transition(state() == UIGestureRecognizerStatePossible ? UIGestureRecognizerStateFailed
                                                           : UIGestureRecognizerStateEnded);
}

bool UITapGestureRecognizer::shouldWatchTouchOn(const UIView* touched) const {
    if (!UIGestureRecognizer::shouldWatchTouchOn(touched)) return false;
    // Controls and text fields keep their own taps.
    return touched == view() ||
           !(touched->isKindOfClassNamed("UIControl") || touched->isKindOfClassNamed("UITextField"));
}

void UITapGestureRecognizer::moved(CGPoint point) {
    if (distance(point, start()) >= kSlop) setState(UIGestureRecognizerStateFailed);
}

void UITapGestureRecognizer::ended(CGPoint point) {
    transition(distance(point, start()) < kSlop ? UIGestureRecognizerStateEnded : UIGestureRecognizerStateFailed);
}
