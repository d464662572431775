#pragma once

#include "UIKit/UIViewController.h"

enum UIPopoverArrowDirection {
    UIPopoverArrowDirectionAny = 15,
};

// A floating panel, on a tablet, that shows a controller's view anchored at a rectangle of a view.
class UIPopoverController {
public:
    explicit UIPopoverController(UIViewController* content) : content_(content) {}
    ~UIPopoverController() { dismissPopoverAnimated(false); }
    UIPopoverController(const UIPopoverController&) = delete;
    UIPopoverController& operator=(const UIPopoverController&) = delete;

    UIViewController* contentViewController() const { return content_; }
    // Shows the content over the key window.
    void presentPopoverFromRect(CGRect rect, UIView* view, UIPopoverArrowDirection arrows, bool animated);
    void dismissPopoverAnimated(bool animated);
    bool isPopoverVisible() const { return visible_; }
    CGRect anchorRect() const { return anchor_; }

private:
    UIViewController* content_;
    CGRect anchor_ = CGRectZero;
    bool visible_ = false;
};
