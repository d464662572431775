#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UIKit/UIColor.h"

enum UIBarButtonSystemItem {
    UIBarButtonSystemItemDone = 0,
    UIBarButtonSystemItemCancel = 1,
    UIBarButtonSystemItemFlexibleSpace = 5,
    UIBarButtonSystemItemCamera = 15,
    UIBarButtonSystemItemSearch = 12,
};

// A button of a toolbar; a flexible space shares out the room left between the others.
class UIView;

class UIBarButtonItem {
public:
    UIBarButtonItem(UIBarButtonSystemItem item, std::function<void()> action);
    // An item that shows the view (kept by the item), which handles its own touches.
    explicit UIBarButtonItem(std::unique_ptr<UIView> customView);
    ~UIBarButtonItem();

    UIView* customView() const { return customView_.get(); }

    UIBarButtonSystemItem systemItem() const { return item_; }
    // The text shown for the system item.
    const std::string& title() const { return title_; }
    bool isFlexibleSpace() const { return item_ == UIBarButtonSystemItemFlexibleSpace; }
    UIColorRGBA tintColor() const { return tint_; }
    // What a tap on the button does.
    void activate() const;

private:
    UIBarButtonSystemItem item_;
    std::function<void()> action_;
    std::string title_;
    UIColorRGBA tint_;
    std::unique_ptr<UIView> customView_;
};
