#pragma once

#include <memory>

#include "UIKit/UIView.h"

enum UIModalPresentationStyle {
    UIModalPresentationFullScreen = 0,
    UIModalPresentationPageSheet = 1,
    UIModalPresentationFormSheet = 2,
    UIModalPresentationCurrentContext = 3,
};

// Manages one view, made on first use (then viewDidLoad runs). A presented controller shows its
// view over the key window until it is dismissed; controllers are not owned by who presents
// them.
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

    UIModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { presentationStyle_ = style; }

    void presentViewController(UIViewController* controller, bool animated);
    // Dismisses the controller this one presented, or this one when it presents none.
    void dismissViewControllerAnimated(bool animated);
    UIViewController* presentedViewController() const { return presented_; }
    UIViewController* presentingViewController() const { return presenting_; }
    bool lastTransitionAnimated() const { return animated_; }

protected:
    void setView(std::unique_ptr<UIView> view) { view_ = std::move(view); }

private:
    std::unique_ptr<UIView> view_;
    UIModalPresentationStyle presentationStyle_ = UIModalPresentationFullScreen;
    UIViewController* presented_ = nullptr;
    UIViewController* presenting_ = nullptr;
    bool animated_ = false;
};
