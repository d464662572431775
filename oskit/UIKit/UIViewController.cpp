#include "UIKit/UIViewController.h"

#include "UIKit/UIScreen.h"

UIViewController::~UIViewController() {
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

void UIViewController::presentViewController(UIViewController* controller, bool animated) {
    if (!controller || presented_ || controller == this) {
        return;
    }
    presented_ = controller;
    controller->presenting_ = this;
    controller->animated_ = animated;
    if (UIWindow* window = UIWindow::keyWindow()) {
        window->addSubview(controller->view());
    }
}

void UIViewController::dismissViewControllerAnimated(bool animated) {
    UIViewController* leaving = presented_ ? presented_ : this;
    UIViewController* parent = leaving->presenting_;
    if (!parent) {
        return;
    }
    leaving->animated_ = animated;
    if (leaving->view_) leaving->view_->removeFromSuperview();
    parent->presented_ = nullptr;
    leaving->presenting_ = nullptr;
}
