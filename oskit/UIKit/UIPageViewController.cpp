#include "UIKit/UIPageViewController.h"

#include <algorithm>

#include "UIKit/UIGestureRecognizer.h"

UIPageViewController::UIPageViewController(UIPageViewControllerTransitionStyle style,
                                           UIPageViewControllerNavigationOrientation orientation)
    : style_(style), orientation_(orientation) {}

UIPageViewController::~UIPageViewController() {
    for (UIViewController* page : pages_) {
        if (page->parentViewController() == this) page->setParentViewController(nullptr);
    }
}

void UIPageViewController::loadView() {
    UIViewController::loadView();
    auto pan = std::make_unique<UIPanGestureRecognizer>([this](UIGestureRecognizer& gesture) {
        if (gesture.state() != UIGestureRecognizerStateEnded) return;
        const CGPoint t = static_cast<UIPanGestureRecognizer&>(gesture).translation();
        swiped(orientation_ == UIPageViewControllerNavigationOrientationHorizontal ? t.x : t.y);
    });
    view()->addGestureRecognizer(std::move(pan));
}

void UIPageViewController::viewWillAppear(bool animated) {
    if (!pages_.empty()) pages_.front()->viewWillAppear(animated);
}

void UIPageViewController::setViewControllers(const std::vector<UIViewController*>& controllers,
                                              UIPageViewControllerNavigationDirection, bool animated,
                                              const std::function<void(bool)>& completion) {
    for (UIViewController* page : pages_) {
        if (page->isViewLoaded()) page->view()->removeFromSuperview();
        if (page->parentViewController() == this) page->setParentViewController(nullptr);
    }
    pages_.clear();
    if (!controllers.empty() && controllers.front()) {
        UIViewController* page = controllers.front();
        pages_.push_back(page);
        page->setParentViewController(this);
        page->view()->setFrame(view()->bounds());
        view()->addSubview(page->view());
        view()->sendSubviewToBack(page->view());
        if (view()->window()) page->viewWillAppear(animated);
    }
    if (completion) completion(true);
}

void UIPageViewController::swiped(CGFloat distance) {
    if (!dataSource_ || pages_.empty() || (distance > -kSwipeDistance && distance < kSwipeDistance)) return;
    UIViewController* current = pages_.front();
    UIViewController* next = distance < 0 ? dataSource_->viewControllerAfterViewController(this, current)
                                          : dataSource_->viewControllerBeforeViewController(this, current);
    if (next) {
        setViewControllers({next},
                           distance < 0 ? UIPageViewControllerNavigationDirectionForward
                                        : UIPageViewControllerNavigationDirectionReverse,
                           true);
    }
}

void UIPageViewController::childWillGoAway(UIViewController* child) {
    if (child->isViewLoaded()) child->view()->removeFromSuperview();
    pages_.erase(std::remove(pages_.begin(), pages_.end(), child), pages_.end());
}
