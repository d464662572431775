#include "UIKit/UIView.h"

#include <algorithm>
#include <set>

namespace {

UIWindow* s_keyWindow = nullptr;
double s_pendingAnimationDuration = 0;
double s_lastAnimationDuration = 0;

std::set<const UIView*>& liveViews() {
    static std::set<const UIView*> views;
    return views;
}

}  // namespace

UIView::UIView(const CGRect& frame) : UIView(frame, std::unique_ptr<CALayer>(new CALayer())) {}

UIView::UIView(const CGRect& frame, std::unique_ptr<CALayer> layer) : frame_(frame), layer_(std::move(layer)) {
    layer_->setBounds(bounds());
    liveViews().insert(this);
}

UIView::~UIView() {
    liveViews().erase(this);
    removeFromSuperview();
    for (UIView* child : subviews_) {
        child->superview_ = nullptr;
    }
}

bool UIView::isKindOfClassNamed(const std::string& className) const {
    return className == "UIView" || className == "UIResponder";
}

void UIView::setFrame(const CGRect& frame) {
    const bool resized = frame.size.width != frame_.size.width || frame.size.height != frame_.size.height;
    frame_ = frame;
    layer_->setBounds(bounds());
    if (resized) {
        setNeedsLayout();
    }
}

void UIView::setContentScaleFactor(CGFloat scale) {
    contentScaleFactor_ = scale;
    layer_->setContentsScale(scale);
}

void UIView::addSubview(UIView* view) {
    if (!view || view == this) {
        return;
    }
    view->removeFromSuperview();
    view->superview_ = this;
    subviews_.push_back(view);
    if (window()) {
        view->notifyMovedToWindow();
    }
}

void UIView::removeFromSuperview() {
    if (!superview_) {
        return;
    }
    std::vector<UIView*>& siblings = superview_->subviews_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    const bool wasInWindow = window() != nullptr;
    superview_ = nullptr;
    if (wasInWindow) {
        notifyMovedToWindow();
    }
}

UIWindow* UIView::window() const { return superview_ ? superview_->window() : nullptr; }

void UIView::notifyMovedToWindow() {
    didMoveToWindow();
    for (UIView* child : subviews_) {
        child->notifyMovedToWindow();
    }
}

void UIView::layoutIfNeeded() {
    if (needsLayout_) {
        needsLayout_ = false;
        layoutSubviews();
    }
    for (UIView* child : subviews_) {
        child->layoutIfNeeded();
    }
}

void UIView::layoutSubviews() {}

void UIView::didMoveToWindow() {}

CGPoint UIView::originInWindow() const {
    if (!superview_) {
        return CGPointMake(0, 0);
    }
    const CGPoint parent = superview_->originInWindow();
    return CGPointMake(parent.x + frame_.origin.x, parent.y + frame_.origin.y);
}

CGPoint UIView::convertPointFromWindow(CGPoint point) const {
    const CGPoint origin = originInWindow();
    return CGPointMake(point.x - origin.x, point.y - origin.y);
}

CGRect UIView::convertRectFromView(const CGRect& rect, const UIView* view) const {
    const CGPoint from = view ? view->originInWindow() : CGPointMake(0, 0);
    const CGPoint to = originInWindow();
    return CGRectMake(rect.origin.x + from.x - to.x, rect.origin.y + from.y - to.y, rect.size.width, rect.size.height);
}

UIView* UIView::viewWithTag(int tag) {
    if (tag_ == tag) {
        return this;
    }
    for (UIView* child : subviews_) {
        if (UIView* found = child->viewWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

void UIView::drawRect(CGContextRef context) {
    if (backgroundColor_.alpha <= 0) {
        return;
    }
    CGContextSetRGBFillColor(context, backgroundColor_.red, backgroundColor_.green, backgroundColor_.blue,
                             backgroundColor_.alpha);
    CGContextFillRect(context, bounds());
}

UIView* UIView::hitTest(CGPoint point) {
    if (hidden_ || !userInteractionEnabled_ || !CGRectContainsPoint(bounds(), point)) {
        return nullptr;
    }
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        UIView* child = *it;
        const CGPoint local = CGPointMake(point.x - child->frame_.origin.x, point.y - child->frame_.origin.y);
        if (UIView* hit = child->hitTest(local)) {
            return hit;
        }
    }
    return this;
}

bool UIView::isLive(const UIView* view) { return liveViews().count(view) != 0; }

void UIView::beginAnimations() { s_pendingAnimationDuration = 0.2; }

void UIView::setAnimationDuration(double duration) { s_pendingAnimationDuration = duration; }

void UIView::setAnimationBeginsFromCurrentState(bool) {}

void UIView::commitAnimations() { s_lastAnimationDuration = s_pendingAnimationDuration; }

double UIView::lastAnimationDuration() { return s_lastAnimationDuration; }

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {}

UIWindow::~UIWindow() {
    if (s_keyWindow == this) {
        s_keyWindow = nullptr;
    }
}

bool UIWindow::isKindOfClassNamed(const std::string& className) const {
    return className == "UIWindow" || UIView::isKindOfClassNamed(className);
}

void UIWindow::makeKeyAndVisible() {
    s_keyWindow = this;
    setHidden(false);
}

UIWindow* UIWindow::keyWindow() { return s_keyWindow; }
