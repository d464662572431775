#pragma once

#include <memory>

#include "UIKit/UIColor.h"
#include "UIKit/UIGeometry.h"
#include "UIKit/UIImage.h"
#include "UIKit/UINavigationBar.h"

// The SDK's flat images, drawn from colours at the screen's scale (not opaque); "resizable"
// images keep their cap insets and stretch their middle.
struct UIImageFlat {
    // A rounded square of side 2r + 1, resizable with caps r.
    static std::shared_ptr<UIImage> imageWithColor(UIColorRGBA color, CGFloat cornerRadius);
    // A rounded rectangle of the size, resizable with caps r.
    static std::shared_ptr<UIImage> imageWithColor(UIColorRGBA color, CGFloat cornerRadius, CGSize sizeOfdialog);
    // The face square over a shadow canvas grown by the insets, resizable with caps r plus each inset.
    static std::shared_ptr<UIImage> buttonImageWithColor(UIColorRGBA color, CGFloat cornerRadius,
                                                         UIColorRGBA shadowColor, UIEdgeInsets shadowInsets);
    static std::shared_ptr<UIImage> upImageWithColor(UIColorRGBA color, CGSize size);
    static std::shared_ptr<UIImage> downImageWithColor(UIColorRGBA color, CGSize size);
    static std::shared_ptr<UIImage> crossImageWithColor(UIColorRGBA color, UIColorRGBA crossColor, CGSize size);
    // Outlined and cut by n - 1 lines into n equal bands; resizable with caps r.
    static std::shared_ptr<UIImage> roundedRectImageWithColor(UIColorRGBA color, UIColorRGBA borderColor,
                                                              CGFloat cornerRadius, CGSize size, int section);
    static std::shared_ptr<UIImage> circularImageWithColor(UIColorRGBA color, CGSize size);
    static std::shared_ptr<UIImage> stepperPlusImageWithColor(UIColorRGBA color);
    static std::shared_ptr<UIImage> stepperMinusImageWithColor(UIColorRGBA color);
    // 50 x 30, or 60 x 23 for landscape-phone metrics; resizable with caps r, 15, r, r.
    static std::shared_ptr<UIImage> backButtonImageWithColor(UIColorRGBA color, UIBarMetrics barMetrics,
                                                             CGFloat cornerRadius);
    // The back-arrow outline as the context's current path.
    static void bezierPathForBackButtonInRect(CGContextRef context, CGRect rect, CGFloat cornerRadius);

    // Operations on an image.
    static std::shared_ptr<UIImage> imageWithMinimumSize(const UIImage& image, CGSize size);
    static std::shared_ptr<UIImage> resizedImageWithSize(const UIImage& image, CGSize size);
    static std::shared_ptr<UIImage> cropImageFromFrame(const UIImage& image, CGRect frame);
    static std::shared_ptr<UIImage> cornerRadius(const UIImage& image, CGFloat radius);
};
