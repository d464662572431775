#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIBarButtonItem.h"
#include "UIKit/UIView.h"

enum UIBarStyle {
    UIBarStyleDefault = 0,
};

// A bar of buttons laid out from the left; flexible spaces share out what is left. A tap on a
// button runs its action.
class UIToolbar : public UIView {
public:
    explicit UIToolbar(const CGRect& frame);

    bool isKindOfClassNamed(const std::string& className) const override;

    UIBarStyle barStyle() const { return barStyle_; }
    void setBarStyle(UIBarStyle style) { barStyle_ = style; }
    void setItems(std::vector<std::shared_ptr<UIBarButtonItem>> items) { items_ = std::move(items); }
    const std::vector<std::shared_ptr<UIBarButtonItem>>& items() const { return items_; }
    // The frame of the item in the toolbar's coordinates; a zero rectangle for spaces.
    CGRect frameOfItem(size_t index) const;

    void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return true; }

private:
    CGFloat itemWidth(const UIBarButtonItem& item) const;

    UIBarStyle barStyle_ = UIBarStyleDefault;
    std::vector<std::shared_ptr<UIBarButtonItem>> items_;
};
