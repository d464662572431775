#pragma once

#include <string>

#include "CoreGraphics/CGImage.h"
#include "UIKit/UIView.h"

// A view showing an image scaled to its bounds. It retains the image and takes no touches.
class UIImageView : public UIView {
public:
    explicit UIImageView(const CGRect& frame);
    ~UIImageView() override;

    bool isKindOfClassNamed(const std::string& className) const override;

    CGImageRef image() const { return image_; }
    void setImage(CGImageRef image);
    // The image's own size in points (one pixel a point), zero without an image.
    CGSize imageSize() const;

    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return UIView::drawsContent() || image_; }

private:
    CGImageRef image_ = nullptr;
};
