#include "UIImageFlat.h"

#include <functional>
#include <vector>

#include "UIKit/UIDrawing.h"
#include "UIKit/UIGraphics.h"

namespace {

// Draws into a new image context of the size and returns its image.
std::shared_ptr<UIImage> drawn(CGSize size, const std::function<void(CGContextRef)>& draw) {
    UIGraphicsBeginImageContextWithOptions(size, false, 0);
    if (CGContextRef context = UIGraphicsGetCurrentContext()) draw(context);
    std::shared_ptr<UIImage> image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

void setFill(CGContextRef context, UIColorRGBA c) {
    CGContextSetRGBFillColor(context, c.red, c.green, c.blue, c.alpha);
}

void fillPolygon(CGContextRef context, const std::vector<CGPoint>& points, UIColorRGBA colour) {
    CGContextBeginPath(context);
    CGContextMoveToPoint(context, points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i) CGContextAddLineToPoint(context, points[i].x, points[i].y);
    CGContextClosePath(context);
    setFill(context, colour);
    CGContextFillPath(context);
}

std::shared_ptr<UIImage> resizable(const std::shared_ptr<UIImage>& image, UIEdgeInsets caps) {
    return image ? image->resizableImageWithCapInsets(caps) : nullptr;
}

}  // namespace

std::shared_ptr<UIImage> UIImageFlat::imageWithColor(UIColorRGBA color, CGFloat r) {
    const CGFloat side = 2 * r + 1;
    return imageWithColor(color, r, CGSizeMake(side, side));
}

std::shared_ptr<UIImage> UIImageFlat::imageWithColor(UIColorRGBA color, CGFloat r, CGSize size) {
    return resizable(drawn(size,
                           [&](CGContextRef context) {
                               UIFillRoundedRect(context, CGRectMake(0, 0, size.width, size.height), r, color);
                           }),
                     UIEdgeInsetsMake(r, r, r, r));
}

std::shared_ptr<UIImage> UIImageFlat::buttonImageWithColor(UIColorRGBA color, CGFloat r, UIColorRGBA shadowColor,
                                                           UIEdgeInsets insets) {
    const CGFloat side = 2 * r + 1;
    const CGSize size = CGSizeMake(insets.left + side + insets.right, insets.top + side + insets.bottom);
    const bool shadow = !UIEdgeInsetsEqualToEdgeInsets(insets, UIEdgeInsetsZero);
    std::shared_ptr<UIImage> face = imageWithColor(color, r);
    std::shared_ptr<UIImage> band = shadow ? imageWithColor(shadowColor, r) : nullptr;
    return resizable(drawn(size,
                           [&](CGContextRef context) {
                               if (band) band->drawInRect(context, CGRectMake(0, 0, size.width, size.height));
                               if (face) face->drawInRect(context, CGRectMake(insets.left, insets.top, side, side));
                           }),
                     UIEdgeInsetsMake(r + insets.top, r + insets.left, r + insets.bottom, r + insets.right));
}

std::shared_ptr<UIImage> UIImageFlat::upImageWithColor(UIColorRGBA color, CGSize s) {
    return drawn(s, [&](CGContextRef context) {
        fillPolygon(context,
                    {CGPointMake(s.width / 2, s.height / 4), CGPointMake(s.width / 4, 3 * s.height / 4),
                     CGPointMake(3 * s.width / 4, 3 * s.height / 4)},
                    color);
    });
}

std::shared_ptr<UIImage> UIImageFlat::downImageWithColor(UIColorRGBA color, CGSize s) {
    return drawn(s, [&](CGContextRef context) {
        fillPolygon(context,
                    {CGPointMake(s.width / 2, 3 * s.height / 4), CGPointMake(s.width / 4, s.height / 4),
                     CGPointMake(3 * s.width / 4, s.height / 4)},
                    color);
    });
}

std::shared_ptr<UIImage> UIImageFlat::crossImageWithColor(UIColorRGBA color, UIColorRGBA crossColor, CGSize s) {
    return drawn(s, [&](CGContextRef context) {
        CGContextBeginPath(context);
        CGContextAddEllipseInRect(context, CGRectMake(s.width / 4, s.height / 4, s.width / 2, s.height / 2));
        setFill(context, color);
        CGContextFillPath(context);
        const double fractions[][2] = {{0.37, 0.41}, {0.41, 0.37}, {0.5, 0.46},  {0.59, 0.37},
                                       {0.63, 0.41}, {0.54, 0.5},  {0.63, 0.59}, {0.59, 0.63},
                                       {0.5, 0.54},  {0.41, 0.63}, {0.37, 0.59}, {0.46, 0.5}};
        std::vector<CGPoint> points;
        for (const auto& f : fractions) points.push_back(CGPointMake(f[0] * s.width, f[1] * s.height));
        fillPolygon(context, points, crossColor);
    });
}

std::shared_ptr<UIImage> UIImageFlat::roundedRectImageWithColor(UIColorRGBA color, UIColorRGBA borderColor, CGFloat r,
                                                                CGSize s, int section) {
    return resizable(drawn(s,
                           [&](CGContextRef context) {
                               const CGRect all = CGRectMake(0, 0, s.width, s.height);
                               UIFillRoundedRect(context, all, r, color);
                               UIStrokeRoundedRect(context, all, r, 0.5, borderColor);
                               CGContextSetRGBStrokeColor(context, borderColor.red, borderColor.green, borderColor.blue,
                                                          borderColor.alpha);
                               CGContextSetLineWidth(context, 0.5);
                               for (int i = 1; i < section; ++i) {
                                   const CGFloat y = s.height * i / section;
                                   CGContextBeginPath(context);
                                   CGContextMoveToPoint(context, 0, y);
                                   CGContextAddLineToPoint(context, s.width, y);
                                   CGContextStrokePath(context);
                               }
                           }),
                     UIEdgeInsetsMake(r, r, r, r));
}

std::shared_ptr<UIImage> UIImageFlat::circularImageWithColor(UIColorRGBA color, CGSize s) {
    return drawn(s, [&](CGContextRef context) {
        CGContextBeginPath(context);
        CGContextAddEllipseInRect(context, CGRectMake(0, 0, s.width, s.height));
        setFill(context, color);
        CGContextFillPath(context);
    });
}

std::shared_ptr<UIImage> UIImageFlat::stepperPlusImageWithColor(UIColorRGBA color) {
    return drawn(CGSizeMake(15, 15), [&](CGContextRef context) {
        setFill(context, color);
        CGContextFillRect(context, CGRectMake(6, 0, 3, 15));
        CGContextFillRect(context, CGRectMake(0, 6, 15, 3));
    });
}

std::shared_ptr<UIImage> UIImageFlat::stepperMinusImageWithColor(UIColorRGBA color) {
    return drawn(CGSizeMake(15, 15), [&](CGContextRef context) {
        setFill(context, color);
        CGContextFillRect(context, CGRectMake(0, 6, 15, 3));
    });
}

void UIImageFlat::bezierPathForBackButtonInRect(CGContextRef context, CGRect rect, CGFloat r) {
    const CGFloat minX = rect.origin.x, minY = rect.origin.y;
    const CGFloat maxX = minX + rect.size.width, maxY = minY + rect.size.height;
    const CGFloat midY = minY + rect.size.height / 2;
    CGContextBeginPath(context);
    CGContextMoveToPoint(context, maxX - r, minY);
    CGContextAddArc(context, maxX - r, minY + r, r, -M_PI / 2, 0, 0);
    CGContextAddLineToPoint(context, maxX, maxY - r);
    CGContextAddArc(context, maxX - r, maxY - r, r, 0, M_PI / 2, 0);
    CGContextAddLineToPoint(context, minX + 10, maxY);
    CGContextAddLineToPoint(context, minX, midY);
    CGContextAddLineToPoint(context, minX + 10, minY);
    CGContextClosePath(context);
}

std::shared_ptr<UIImage> UIImageFlat::backButtonImageWithColor(UIColorRGBA color, UIBarMetrics metrics, CGFloat r) {
    const CGSize size = metrics == UIBarMetricsLandscapePhone ? CGSizeMake(60, 23) : CGSizeMake(50, 30);
    return resizable(drawn(size,
                           [&](CGContextRef context) {
                               bezierPathForBackButtonInRect(context, CGRectMake(0, 0, size.width, size.height), r);
                               setFill(context, color);
                               CGContextFillPath(context);
                           }),
                     UIEdgeInsetsMake(r, 15, r, r));
}

std::shared_ptr<UIImage> UIImageFlat::imageWithMinimumSize(const UIImage& image, CGSize size) {
    return resizable(resizedImageWithSize(image, size),
                     UIEdgeInsetsMake(size.height / 2, size.width / 2, size.height / 2, size.width / 2));
}

std::shared_ptr<UIImage> UIImageFlat::resizedImageWithSize(const UIImage& image, CGSize size) {
    return drawn(size,
                 [&](CGContextRef context) { image.drawInRect(context, CGRectMake(0, 0, size.width, size.height)); });
}

std::shared_ptr<UIImage> UIImageFlat::cropImageFromFrame(const UIImage& image, CGRect frame) {
    const CGSize whole = image.size();
    return drawn(frame.size, [&](CGContextRef context) {
        image.drawInRect(context, CGRectMake(-frame.origin.x, -frame.origin.y, whole.width, whole.height));
    });
}

std::shared_ptr<UIImage> UIImageFlat::cornerRadius(const UIImage& image, CGFloat r) {
    const CGSize s = image.size();
    return resizable(drawn(s,
                           [&](CGContextRef context) {
                               UIAddRoundedRectPath(context, CGRectMake(0, 0, s.width, s.height), r);
                               CGContextClip(context);
                               image.drawInRect(context, CGRectMake(0, 0, s.width, s.height));
                           }),
                     UIEdgeInsetsMake(r, r, r, r));
}
