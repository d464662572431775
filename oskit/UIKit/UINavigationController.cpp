#include "UIKit/UINavigationController.h"

#include <algorithm>

#include "UIKit/UIScreen.h"

UINavigationController::UINavigationController(UIViewController* root) {
    if (root) {
        stack_.push_back(root);
        root->setParentViewController(this);
    }
}

UINavigationController::~UINavigationController() {
    for (UIViewController* controller : stack_) {
        if (controller->parentViewController() == this) controller->setParentViewController(nullptr);
        if (controller->isViewLoaded()) controller->view()->removeFromSuperview();
    }
}

void UINavigationController::loadView() {
    UIViewController::loadView();
    bar_ = std::make_unique<UINavigationBar>(CGRectMake(0, 0, view()->bounds().size.width, kBarHeight));
    view()->addSubview(bar_.get());
    showTop();
}

UINavigationBar* UINavigationController::navigationBar() {
    view();
    return bar_.get();
}

void UINavigationController::layOut() {
    if (!isViewLoaded()) return;
    const CGRect b = view()->bounds();
    bar_->setHidden(barHidden_);
    bar_->setFrame(CGRectMake(0, 0, b.size.width, kBarHeight));
    if (UIViewController* top = topViewController()) {
        const CGFloat y = barHidden_ ? 0 : kBarHeight;
        top->view()->setFrame(CGRectMake(0, y, b.size.width, b.size.height - y));
    }
    view()->bringSubviewToFront(bar_.get());
}

void UINavigationController::showTop() {
    if (!isViewLoaded()) return;
    UIViewController* top = topViewController();
    for (UIViewController* controller : stack_) {
        if (controller != top && controller->isViewLoaded()) controller->view()->removeFromSuperview();
    }
    if (top) view()->addSubview(top->view());
    layOut();
    bar_->showItem(top ? &top->navigationItem() : nullptr);
}

void UINavigationController::viewWillAppear(bool animated) {
    showTop();
    if (UIViewController* top = topViewController()) top->viewWillAppear(animated);
    bar_->showItem(topViewController() ? &topViewController()->navigationItem() : nullptr);
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool) {
    barHidden_ = hidden;
    layOut();
}

void UINavigationController::pushViewController(UIViewController* controller, bool animated) {
    if (!controller) return;
    stack_.push_back(controller);
    controller->setParentViewController(this);
    showTop();
    if (isViewLoaded() && view()->window()) controller->viewWillAppear(animated);
}

void UINavigationController::popViewControllerAnimated(bool animated) {
    if (stack_.size() < 2) return;
    UIViewController* leaving = stack_.back();
    stack_.pop_back();
    if (leaving->isViewLoaded()) leaving->view()->removeFromSuperview();
    leaving->setParentViewController(nullptr);
    showTop();
    if (view()->window()) topViewController()->viewWillAppear(animated);
}

void UINavigationController::childWillGoAway(UIViewController* child) {
    if (child->isViewLoaded()) child->view()->removeFromSuperview();
    stack_.erase(std::remove(stack_.begin(), stack_.end(), child), stack_.end());
}
