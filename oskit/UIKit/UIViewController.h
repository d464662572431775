#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UIKit/UIView.h"

class UIBarButtonItem;
class UINavigationController;

enum UIModalPresentationStyle {
    UIModalPresentationFullScreen = 0,
    UIModalPresentationPageSheet = 1,
    UIModalPresentationFormSheet = 2,
    UIModalPresentationCurrentContext = 3,
};

enum UIInterfaceOrientationMask : unsigned {
    UIInterfaceOrientationMaskPortrait = 1 << 1,
    UIInterfaceOrientationMaskPortraitUpsideDown = 1 << 2,
    UIInterfaceOrientationMaskLandscapeRight = 1 << 3,
    UIInterfaceOrientationMaskLandscapeLeft = 1 << 4,
    UIInterfaceOrientationMaskLandscape = (1 << 3) | (1 << 4),
};

// What a navigation bar shows while the controller is on top.
class UINavigationItem {
public:
    UINavigationItem();
    ~UINavigationItem();
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    UIBarButtonItem* leftBarButtonItem() const { return left_.get(); }
    void setLeftBarButtonItem(std::unique_ptr<UIBarButtonItem> item);

private:
    std::string title_;
    std::unique_ptr<UIBarButtonItem> left_;
};

// Manages one view, made on first use (then viewDidLoad runs). A presented controller shows its
// view over the window of the controller that presents it (the key window when that one has no
// window) until it is dismissed; it hears viewWillAppear once its view is there, and the
// presenting side hears it again when it is dismissed. Controllers are not owned by who presents
// them, nor by the containers they are children of.
class UIViewController {
public:
    UIViewController() = default;
    virtual ~UIViewController();
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    UIView* view();
    bool isViewLoaded() const { return view_ != nullptr; }
    virtual void loadView();
    virtual void viewDidLoad() {}
    // The view is about to come on screen: presented, shown by a container, or uncovered.
    virtual void viewWillAppear(bool animated);

    virtual bool prefersStatusBarHidden() const { return false; }
    virtual bool shouldAutorotate() const { return true; }
    virtual unsigned supportedInterfaceOrientations() const { return UIInterfaceOrientationMaskPortrait; }

    UIModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { presentationStyle_ = style; }

    void presentViewController(UIViewController* controller, bool animated,
                               const std::function<void()>& completion = nullptr);
    // Dismisses the controller this one presented, or this one (or the presented container it is
    // shown in) when it presents none.
    void dismissViewControllerAnimated(bool animated, const std::function<void()>& completion = nullptr);
    UIViewController* presentedViewController() const { return presented_; }
    UIViewController* presentingViewController() const { return presenting_; }
    bool lastTransitionAnimated() const { return animated_; }

    // Containment: the container this controller's view is shown in.
    UIViewController* parentViewController() const { return parent_; }
    void setParentViewController(UIViewController* parent) { parent_ = parent; }
    // The nearest navigation controller among the containers, or null.
    UINavigationController* navigationController() const;
    UINavigationItem& navigationItem() { return navigationItem_; }

protected:
    void setView(std::unique_ptr<UIView> view) { view_ = std::move(view); }
    virtual bool isNavigationController() const { return false; }
    // A child controller is being destroyed: a container forgets it.
    virtual void childWillGoAway(UIViewController*) {}

private:
    UIViewController* outermost();

    std::unique_ptr<UIView> view_;
    UIModalPresentationStyle presentationStyle_ = UIModalPresentationFullScreen;
    UIViewController* presented_ = nullptr;
    UIViewController* presenting_ = nullptr;
    UIViewController* parent_ = nullptr;
    UINavigationItem navigationItem_;
    bool animated_ = false;
};
