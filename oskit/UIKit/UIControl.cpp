#include "UIKit/UIControl.h"

namespace {

const CGFloat kTouchSlop = 70;

}  // namespace

UIControl::UIControl(const CGRect& frame) : UIView(frame) {}

bool UIControl::isKindOfClassNamed(const std::string& className) const {
    return className == "UIControl" || UIView::isKindOfClassNamed(className);
}

unsigned UIControl::state() const {
    unsigned bits = UIControlStateNormal;
    if (highlighted_) bits |= UIControlStateHighlighted;
    if (!enabled_) bits |= UIControlStateDisabled;
    if (selected_) bits |= UIControlStateSelected;
    return bits;
}

void UIControl::addTarget(std::function<void()> action, unsigned events) {
    if (action) targets_.push_back({events, std::move(action)});
}

void UIControl::sendActionsForControlEvents(unsigned events) {
    // A copy: an action may change the targets or destroy the control.
    const auto targets = targets_;
    for (const auto& target : targets) {
        if (!(target.first & events)) continue;
        if (!UIView::isLive(this)) return;
        target.second();
    }
}

bool UIControl::isInside(const UITouchSet& touches) const {
    if (touches.empty()) return false;
    const CGPoint p = touches.front()->locationInView(this);
    const CGRect b = bounds();
    return p.x >= -kTouchSlop && p.y >= -kTouchSlop && p.x <= b.size.width + kTouchSlop &&
           p.y <= b.size.height + kTouchSlop;
}

void UIControl::touchesBegan(const UITouchSet&, UIEvent*) {
    if (!enabled_) return;
    tracking_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(UIControlEventTouchDown);
}

void UIControl::touchesMoved(const UITouchSet& touches, UIEvent*) {
    if (!tracking_) return;
    const bool inside = isInside(touches);
    if (inside != isHighlighted()) setHighlighted(inside);
}

void UIControl::touchesEnded(const UITouchSet& touches, UIEvent*) {
    if (!tracking_) return;
    tracking_ = false;
    const bool inside = isInside(touches);
    setHighlighted(false);
    if (enabled_) sendActionsForControlEvents(inside ? UIControlEventTouchUpInside : UIControlEventTouchUpOutside);
}

void UIControl::touchesCancelled(const UITouchSet&, UIEvent*) {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(UIControlEventTouchCancel);
}
