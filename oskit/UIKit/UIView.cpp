#include "UIKit/UIView.h"

#include <algorithm>
#include <set>

#include "UIKit/UIDrawing.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIViewAnimator.h"

namespace {

UIWindow* s_keyWindow = nullptr;
double s_pendingAnimationDuration = 0;
double s_lastAnimationDuration = 0;

std::set<const UIView*>& liveViews() {
    static std::set<const UIView*> views;
    return views;
}

std::vector<UIWindow*>& allWindows() {
    static std::vector<UIWindow*> windows;
    return windows;
}

}  // namespace

UIView::UIView(const CGRect& frame) : UIView(frame, std::unique_ptr<CALayer>(new CALayer())) {}

UIView::UIView(const CGRect& frame, std::unique_ptr<CALayer> layer) : frame_(frame), layer_(std::move(layer)) {
    layer_->setBounds(bounds());
    liveViews().insert(this);
}

UIView::~UIView() {
    UIViewAnimator::shared().viewWillGoAway(this);
    liveViews().erase(this);
    // The subclass, which may be the delegate of a field inside, is gone: the fields this view
    // keeps end their editing as they go, without asking it.
    detachFromSuperview();
    for (UIView* child : subviews_) {
        child->superview_ = nullptr;
    }
    subviews_.clear();
    owned_.clear();
}

bool UIView::isKindOfClassNamed(const std::string& className) const {
    return className == "UIView" || className == "UIResponder";
}

void UIView::setFrame(const CGRect& frame) {
    UIViewAnimator::shared().willChange(this);
    const bool resized = frame.size.width != frame_.size.width || frame.size.height != frame_.size.height;
    frame_ = frame;
    layer_->setBounds(bounds());
    if (resized) {
        setNeedsLayout();
    }
}

CGPoint UIView::center() const {
    return CGPointMake(frame_.origin.x + frame_.size.width / 2, frame_.origin.y + frame_.size.height / 2);
}

void UIView::setCenter(CGPoint center) {
    UIViewAnimator::shared().willChange(this);
    frame_.origin = CGPointMake(center.x - frame_.size.width / 2, center.y - frame_.size.height / 2);
}

void UIView::setTransform(CGAffineTransform transform) {
    UIViewAnimator::shared().willChange(this);
    transform_ = transform;
}

void UIView::setAlpha(CGFloat alpha) {
    UIViewAnimator::shared().willChange(this);
    alpha_ = std::clamp<CGFloat>(alpha, 0, 1);
}

void UIView::setBackgroundPatternImage(std::shared_ptr<UIImage> image) { backgroundPattern_ = std::move(image); }

bool UIView::drawsContent() const {
    return backgroundColor_.alpha > 0 || backgroundPattern_ ||
           (layer_->borderWidth() > 0 && layer_->borderColor().alpha > 0);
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

// A field being edited that leaves the window stops editing, and the keyboard goes with it.
void UIView::removeFromSuperview() {
    if (superview_ && window()) {
        UIView* editing = dynamic_cast<UIView*>(UIResponder::firstResponder());
        if (editing && editing->isDescendantOfView(this)) editing->resignFirstResponder();
    }
    detachFromSuperview();
}

void UIView::detachFromSuperview() {
    if (!superview_) {
        return;
    }
    const bool wasInWindow = window() != nullptr;
    std::vector<UIView*>& siblings = superview_->subviews_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    superview_ = nullptr;
    if (wasInWindow) {
        notifyMovedToWindow();
    }
}

bool UIView::isDescendantOfView(const UIView* view) const {
    for (const UIView* v = this; v; v = v->superview_)
        if (v == view) return true;
    return false;
}

std::unique_ptr<UIView> UIView::releaseAdoptedSubview(UIView* view) {
    auto it = std::find_if(owned_.begin(), owned_.end(),
                           [view](const std::unique_ptr<UIView>& owned) { return owned.get() == view; });
    if (it == owned_.end()) return nullptr;
    std::unique_ptr<UIView> released = std::move(*it);
    owned_.erase(it);
    released->removeFromSuperview();
    return released;
}

void UIView::bringSubviewToFront(UIView* view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it != subviews_.end()) {
        subviews_.erase(it);
        subviews_.push_back(view);
    }
}

void UIView::sendSubviewToBack(UIView* view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it != subviews_.end()) {
        subviews_.erase(it);
        subviews_.insert(subviews_.begin(), view);
    }
}

UIGestureRecognizer* UIView::addGestureRecognizer(std::unique_ptr<UIGestureRecognizer> recognizer) {
    if (!recognizer) return nullptr;
    recognizer->attachTo(this);
    gestures_.push_back(std::move(recognizer));
    return gestures_.back().get();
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
        return rootOrigin();
    }
    const CGPoint parent = superview_->originInWindow();
    const CGPoint content = superview_->contentOrigin();
    return CGPointMake(parent.x + frame_.origin.x - content.x, parent.y + frame_.origin.y - content.y);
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

void UIView::drawRect(CGContextRef context) { drawBackground(context); }

void UIView::drawBackground(CGContextRef context) {
    const CGFloat radius = layer_->cornerRadius();
    if (backgroundColor_.alpha > 0) {
        if (radius > 0) {
            UIFillRoundedRect(context, bounds(), radius, backgroundColor_);
        } else {
            CGContextSetRGBFillColor(context, backgroundColor_.red, backgroundColor_.green, backgroundColor_.blue,
                                     backgroundColor_.alpha);
            CGContextFillRect(context, bounds());
        }
    }
    if (backgroundPattern_) {
        if (UIEdgeInsetsEqualToEdgeInsets(backgroundPattern_->capInsets(), UIEdgeInsetsZero)) {
            backgroundPattern_->drawAsPatternInRect(context, bounds());
        } else {
            backgroundPattern_->drawInRect(context, bounds());
        }
    }
    const CGFloat border = layer_->borderWidth();
    const CALayerColor colour = layer_->borderColor();
    if (border > 0 && colour.alpha > 0) {
        const CGRect b = bounds();
        UIStrokeRoundedRect(context, CGRectMake(border / 2, border / 2, b.size.width - border, b.size.height - border),
                            radius, border, UIColorRGBA{colour.red, colour.green, colour.blue, colour.alpha});
    }
}

UIView* UIView::hitTest(CGPoint point) { return hidden_ ? nullptr : hitTestShown(point); }

UIView* UIView::hitTestShown(CGPoint point) {
    if (alpha_ < 0.01 || !userInteractionEnabled_ || !CGRectContainsPoint(bounds(), point)) {
        return nullptr;
    }
    const CGPoint content = contentOrigin();
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        UIView* child = *it;
        const CGPoint local =
            CGPointMake(point.x + content.x - child->frame_.origin.x, point.y + content.y - child->frame_.origin.y);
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

// Hidden until shown, as UIKit makes windows.
UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {
    setHidden(true);
    allWindows().push_back(this);
}

UIView* UIWindow::hitTest(CGPoint point) { return hitTestShown(point); }

UIWindow::~UIWindow() {
    if (s_keyWindow == this) {
        s_keyWindow = nullptr;
    }
    allWindows().erase(std::remove(allWindows().begin(), allWindows().end(), this), allWindows().end());
}

bool UIWindow::isKindOfClassNamed(const std::string& className) const {
    return className == "UIWindow" || UIView::isKindOfClassNamed(className);
}

void UIWindow::makeKeyAndVisible() {
    s_keyWindow = this;
    setHidden(false);
}

void UIWindow::makeKeyWindow() { s_keyWindow = this; }

void UIWindow::resignKeyWindow() {
    if (s_keyWindow != this) {
        return;
    }
    // The key role goes back to the topmost other visible window of the normal level.
    s_keyWindow = nullptr;
    for (UIWindow* window : allWindows()) {
        if (window != this && !window->isHidden() && window->windowLevel() <= UIWindowLevelNormal) {
            s_keyWindow = window;
        }
    }
}

UIWindow* UIWindow::keyWindow() { return s_keyWindow; }

std::vector<UIWindow*> UIWindow::windowsByLevel() {
    std::vector<UIWindow*> windows = allWindows();
    std::stable_sort(windows.begin(), windows.end(),
                     [](const UIWindow* a, const UIWindow* b) { return a->windowLevel() < b->windowLevel(); });
    return windows;
}

void UIView::animateWithDuration(double duration, const std::function<void()>& animations,
                                 const std::function<void(bool)>& completion) {
    UIViewAnimator::shared().animate(duration, animations, completion);
}
