#include "UIKit/UIViewController.h"

#include "UIKit/UIBarButtonItem.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIScreen.h"

UINavigationItem::UINavigationItem() = default;
UINavigationItem::~UINavigationItem() = default;

void UINavigationItem::setLeftBarButtonItem(std::unique_ptr<UIBarButtonItem> item) { left_ = std::move(item); }

UIViewController::~UIViewController() {
    if (parent_) parent_->childWillGoAway(this);
    if (presented_) {
        presented_->presenting_ = nullptr;
        if (presented_->view_) presented_->view_->removeFromSuperview();
    }
    if (presenting_) presenting_->presented_ = nullptr;
}

UIView* UIViewController::view() {
    if (!view_) {
        loadView();
        viewDidLoad();
    }
    return view_.get();
}

void UIViewController::loadView() { view_ = std::make_unique<UIView>(UIScreen::mainScreen()->bounds()); }

void UIViewController::viewWillAppear(bool) {}

UINavigationController* UIViewController::navigationController() const {
    for (UIViewController* c = parent_; c; c = c->parent_) {
        if (c->isNavigationController()) return static_cast<UINavigationController*>(c);
    }
    return nullptr;
}

UIViewController* UIViewController::outermost() {
    UIViewController* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

void UIViewController::presentViewController(UIViewController* controller, bool animated,
                                             const std::function<void()>& completion) {
    if (!controller || presented_ || controller == this) {
        return;
    }
    presented_ = controller;
    controller->presenting_ = this;
    controller->animated_ = animated;
    UIWindow* window = view_ ? view_->window() : nullptr;
    if (!window) window = UIWindow::keyWindow();
    if (window) {
        window->addSubview(controller->view());
    }
    controller->viewWillAppear(animated);
    if (completion) completion();
}

void UIViewController::dismissViewControllerAnimated(bool animated, const std::function<void()>& completion) {
    UIViewController* leaving = presented_ ? presented_ : this;
    // A child of a presented container dismisses the container.
    while (!leaving->presenting_ && leaving->parent_) leaving = leaving->parent_;
    UIViewController* parent = leaving->presenting_;
    if (!parent) {
        return;
    }
    leaving->animated_ = animated;
    if (leaving->view_) leaving->view_->removeFromSuperview();
    parent->presented_ = nullptr;
    leaving->presenting_ = nullptr;
    parent->outermost()->viewWillAppear(animated);
    if (completion) completion();
}
