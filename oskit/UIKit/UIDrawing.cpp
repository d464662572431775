#include "UIKit/UIDrawing.h"

#include <algorithm>
#include <cmath>

#include "UIKit/UIGraphics.h"
#include "UIKit/UIScreen.h"

namespace {

CGFloat pixelScale(CGContextRef context) {
    const CGAffineTransform t = CGContextGetCTM(context);
    const CGFloat scale = std::hypot(t.a, t.b);
    return scale > 0 ? scale : 1;
}

}  // namespace

void UIDrawText(CGContextRef context, const std::string& text, CGRect rect, const UIFont& font,
                UITextAlignment alignment, UIColorRGBA colour) {
    if (text.empty()) {
        return;
    }
    const CGFloat scale = pixelScale(context);
    std::shared_ptr<UIFont> pixelFont = UIFont::fontWithName(font.fontName(), font.pointSize() * scale);
    if (!pixelFont) {
        return;
    }
    CGContextSaveGState(context);
    CGContextScaleCTM(context, 1 / scale, 1 / scale);
    CGContextSetRGBFillColor(context, colour.red, colour.green, colour.blue, colour.alpha);
    CGContextSetTextDrawingMode(context, kCGTextFill);
    UIGraphicsPushContext(context);
    const CGRect pixels = CGRectMake(std::round(rect.origin.x * scale), std::round(rect.origin.y * scale),
                                     std::ceil(rect.size.width * scale), std::ceil(rect.size.height * scale));
    UIStringDrawInRect(text, pixels, *pixelFont, UILineBreakModeWordWrap, alignment);
    UIGraphicsPopContext();
    CGContextRestoreGState(context);
}

// Measured as it is drawn on the screen: with the font at the screen's scale, whose glyphs may be
// wider than the point font's scaled up, so that a box sized to the text holds all of it.
CGSize UIMeasureText(const std::string& text, const UIFont& font, CGFloat width, CGFloat height) {
    const CGFloat scale = std::max<CGFloat>(1, UIScreen::mainScreen()->scale());
    std::shared_ptr<UIFont> pixelFont =
        scale > 1 ? UIFont::fontWithName(font.fontName(), font.pointSize() * scale) : nullptr;
    if (!pixelFont) return UIStringSizeWithFont(text, font, CGSizeMake(width, height), UILineBreakModeWordWrap);
    const CGSize pixels = UIStringSizeWithFont(
        text, *pixelFont, CGSizeMake(std::ceil(width * scale), std::ceil(height * scale)), UILineBreakModeWordWrap);
    return CGSizeMake(pixels.width / scale, pixels.height / scale);
}

void UIAddRoundedRectPath(CGContextRef context, CGRect rect, CGFloat radius) {
    const CGFloat x0 = rect.origin.x, y0 = rect.origin.y;
    const CGFloat x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
    const CGFloat r = std::max<CGFloat>(0, std::min(radius, std::min(rect.size.width, rect.size.height) / 2));
    CGContextBeginPath(context);
    CGContextMoveToPoint(context, x0 + r, y0);
    CGContextAddArc(context, x1 - r, y0 + r, r, -M_PI / 2, 0, 0);
    CGContextAddArc(context, x1 - r, y1 - r, r, 0, M_PI / 2, 0);
    CGContextAddArc(context, x0 + r, y1 - r, r, M_PI / 2, M_PI, 0);
    CGContextAddArc(context, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2, 0);
    CGContextClosePath(context);
}

void UIFillRoundedRect(CGContextRef context, CGRect rect, CGFloat radius, UIColorRGBA colour) {
    UIAddRoundedRectPath(context, rect, radius);
    CGContextSetRGBFillColor(context, colour.red, colour.green, colour.blue, colour.alpha);
    CGContextFillPath(context);
}

void UIStrokeRoundedRect(CGContextRef context, CGRect rect, CGFloat radius, CGFloat lineWidth, UIColorRGBA colour) {
    UIAddRoundedRectPath(context, rect, radius);
    CGContextSetLineWidth(context, lineWidth);
    CGContextSetRGBStrokeColor(context, colour.red, colour.green, colour.blue, colour.alpha);
    CGContextStrokePath(context);
}
