#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/UINavigationBar.h"
#include "UIKit/UIViewController.h"

// A stack of controllers under a navigation bar 44 points high; the top controller's view fills
// the rest (all of the view while the bar is hidden). It passes its appearance on to the top
// controller and shows that one's navigation item. The controllers are not owned.
class UINavigationController : public UIViewController {
public:
    static constexpr CGFloat kBarHeight = 44;

    explicit UINavigationController(UIViewController* root);
    ~UINavigationController() override;

    void loadView() override;
    void viewWillAppear(bool animated) override;

    UINavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated);
    UIViewController* topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
    const std::vector<UIViewController*>& viewControllers() const { return stack_; }
    void pushViewController(UIViewController* controller, bool animated);
    void popViewControllerAnimated(bool animated);

protected:
    bool isNavigationController() const override { return true; }
    void childWillGoAway(UIViewController* child) override;

private:
    void showTop();
    void layOut();

    std::vector<UIViewController*> stack_;
    std::unique_ptr<UINavigationBar> bar_;
    bool barHidden_ = false;
};
