#pragma once

#include <memory>
#include <string>

#include "UIKit/UIView.h"

class UIImage;
class UINavigationItem;

enum UIBarMetrics {
    UIBarMetricsDefault = 0,
    UIBarMetricsLandscapePhone = 1,
};

// The bar across the top of a navigation controller: its background image (or a light grey),
// the top controller's title in the middle and its left item's view at the left.
class UINavigationBar : public UIView {
public:
    explicit UINavigationBar(const CGRect& frame);

    bool isKindOfClassNamed(const std::string& className) const override;

    void setBackgroundImage(std::shared_ptr<UIImage> image) { background_ = std::move(image); }
    std::shared_ptr<UIImage> backgroundImage() const { return background_; }
    // Shows the item's title and left view (null: nothing).
    void showItem(UINavigationItem* item);
    const std::string& title() const { return title_; }

    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return true; }

private:
    std::shared_ptr<UIImage> background_;
    std::string title_;
    UIView* left_ = nullptr;
};
