#include "UIKit/UIProgressHUD.h"

#include <algorithm>
#include <cmath>

#include "UIKit/UIDrawing.h"

namespace {

const CGFloat kLabelSize = 16;
const CGFloat kDetailsSize = 12;
const CGFloat kSpinnerSide = 37;
const CGFloat kBarWidth = 120;
const CGFloat kBarHeight = 10;
const CGFloat kTextGap = 4;
const UIColorRGBA kWhite{1, 1, 1, 1};

std::shared_ptr<UIFont> labelFont() {
    std::shared_ptr<UIFont> font = UIFont::fontWithName("Helvetica-Bold", kLabelSize);
    return font ? font : UIFont::systemFontOfSize(kLabelSize);
}

CGSize textSize(const std::string& text, const std::shared_ptr<UIFont>& font, CGFloat maxWidth) {
    if (text.empty() || !font) {
        return CGSizeMake(0, 0);
    }
    return UIMeasureText(text, *font, maxWidth);
}

void strokeCircle(CGContextRef context, CGPoint centre, CGFloat radius, CGFloat width) {
    CGContextSetLineWidth(context, width);
    CGContextBeginPath(context);
    CGContextAddArc(context, centre.x, centre.y, radius, 0, 2 * M_PI, 0);
    CGContextStrokePath(context);
}

}  // namespace

class UIProgressHUD::DelayedHide : public NSRunLoopSource {
public:
    DelayedHide(UIProgressHUD& hud, bool animated, double at) : hud_(hud), animated_(animated), at_(at) {
        NSRunLoop::mainRunLoop().addSource(this);
    }
    ~DelayedHide() override { NSRunLoop::mainRunLoop().removeSource(this); }
    double fireDate() const override { return at_; }
    void fire(NSRunLoop&) override { hud_.hide(animated_); }

private:
    UIProgressHUD& hud_;
    bool animated_;
    double at_;
};

UIProgressHUD::UIProgressHUD(const UIView& view) : UIView(view.bounds()) { setHidden(true); }

UIProgressHUD::~UIProgressHUD() {
    cancelDelayedHide();
    customView_.reset();
}

void UIProgressHUD::setCustomView(std::unique_ptr<UIView> view) {
    customView_ = std::move(view);
    if (customView_) addSubview(customView_.get());
}

bool UIProgressHUD::isKindOfClassNamed(const std::string& className) const {
    return className == "UIProgressHUD" || UIView::isKindOfClassNamed(className);
}

void UIProgressHUD::show(bool animated) {
    cancelDelayedHide();
    animated_ = animated;
    setHidden(false);
}

void UIProgressHUD::hide(bool) {
    // The delayed hide may be what runs this: it leaves the run loop now and is destroyed with
    // the next change of the HUD.
    if (delayedHide_) {
        NSRunLoop::mainRunLoop().removeSource(delayedHide_.get());
    }
    setHidden(true);
    if (removeOnHide_) {
        removeFromSuperview();
    }
}

void UIProgressHUD::hide(bool animated, double delay) {
    cancelDelayedHide();
    delayedHide_ = std::make_unique<DelayedHide>(*this, animated, NSRunLoop::mainRunLoop().clock().now() + delay);
}

void UIProgressHUD::cancelDelayedHide() { delayedHide_.reset(); }

CGSize UIProgressHUD::indicatorSize() const {
    switch (mode_) {
        case UIProgressHUDModeText:
            return CGSizeMake(0, 0);
        case UIProgressHUDModeDeterminateHorizontalBar:
            return CGSizeMake(kBarWidth, kBarHeight);
        case UIProgressHUDModeCustomView:
            return customView_ ? customView_->frame().size : CGSizeMake(0, 0);
        default:
            return CGSizeMake(kSpinnerSide, kSpinnerSide);
    }
}

CGRect UIProgressHUD::boxFrame() const {
    const CGRect b = bounds();
    const CGFloat maxText = b.size.width - 4 * margin_;
    const CGSize indicator = indicatorSize();
    const CGSize label = textSize(labelText_, labelFont(), maxText);
    const CGSize details = textSize(detailsText_, UIFont::systemFontOfSize(kDetailsSize), maxText);
    CGFloat width = std::max({indicator.width, label.width, details.width});
    CGFloat height = indicator.height;
    for (const CGSize& part : {label, details}) {
        if (part.height > 0) {
            height += (height > 0 ? kTextGap : 0) + part.height;
        }
    }
    width += 2 * margin_;
    height += 2 * margin_;
    if (square_) {
        width = height = std::max(width, height);
    }
    return CGRectMake(std::round((b.size.width - width) / 2), std::round((b.size.height - height) / 2 + yOffset_),
                      width, height);
}

void UIProgressHUD::drawIndicator(CGContextRef context, CGRect area) const {
    const CGPoint centre = CGPointMake(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2);
    const CGFloat radius = area.size.height / 2;
    const float progress = std::clamp(progress_, 0.0f, 1.0f);
    const CGFloat start = -M_PI / 2;
    const CGFloat end = start + 2 * M_PI * progress;
    switch (mode_) {
        case UIProgressHUDModeText:
            return;
        case UIProgressHUDModeCustomView:
            if (customView_) customView_->setFrame(area);
            return;
        case UIProgressHUDModeDeterminate:
            CGContextSetRGBStrokeColor(context, 1, 1, 1, 1);
            strokeCircle(context, centre, radius - 1, 2);
            CGContextSetRGBFillColor(context, 1, 1, 1, 1);
            CGContextBeginPath(context);
            CGContextMoveToPoint(context, centre.x, centre.y);
            CGContextAddArc(context, centre.x, centre.y, radius - 3, start, end, 0);
            CGContextClosePath(context);
            CGContextFillPath(context);
            return;
        case UIProgressHUDModeAnnularDeterminate:
            CGContextSetRGBStrokeColor(context, 1, 1, 1, 0.1);
            strokeCircle(context, centre, radius - 3, 4);
            CGContextSetRGBStrokeColor(context, 1, 1, 1, 1);
            CGContextSetLineWidth(context, 4);
            CGContextBeginPath(context);
            CGContextAddArc(context, centre.x, centre.y, radius - 3, start, end, 0);
            CGContextStrokePath(context);
            return;
        case UIProgressHUDModeDeterminateHorizontalBar:
            CGContextSetRGBStrokeColor(context, 1, 1, 1, 1);
            CGContextSetLineWidth(context, 2);
            CGContextStrokeRect(context, area);
            CGContextSetRGBFillColor(context, 1, 1, 1, 1);
            CGContextFillRect(context, CGRectMake(area.origin.x + 2, area.origin.y + 2,
                                                  (area.size.width - 4) * progress, area.size.height - 4));
            return;
        default:
            break;
    }
    // Twelve spokes fading round the circle.
    CGContextSetLineWidth(context, 3);
    for (int i = 0; i < 12; ++i) {
        const CGFloat angle = i * M_PI / 6;
        CGContextSetRGBStrokeColor(context, 1, 1, 1, 0.25 + 0.75 * i / 11.0);
        CGContextBeginPath(context);
        CGContextMoveToPoint(context, centre.x + std::cos(angle) * radius * 0.45,
                             centre.y + std::sin(angle) * radius * 0.45);
        CGContextAddLineToPoint(context, centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius);
        CGContextStrokePath(context);
    }
}

void UIProgressHUD::drawRect(CGContextRef context) {
    if (dimBackground_) {
        CGContextSetRGBFillColor(context, 0, 0, 0, 0.5);
        CGContextFillRect(context, bounds());
    }
    const CGRect box = boxFrame();
    UIFillRoundedRect(context, box, 10, UIColorRGBA{0, 0, 0, 0.8});
    const CGSize indicator = indicatorSize();
    const CGFloat inner = box.size.width - 2 * margin_;
    std::shared_ptr<UIFont> label = labelFont();
    std::shared_ptr<UIFont> details = UIFont::systemFontOfSize(kDetailsSize);
    const CGSize labelSize = textSize(labelText_, label, bounds().size.width - 4 * margin_);
    const CGSize detailsSize = textSize(detailsText_, details, bounds().size.width - 4 * margin_);
    CGFloat content = indicator.height;
    for (const CGSize& part : {labelSize, detailsSize}) {
        if (part.height > 0) content += (content > 0 ? kTextGap : 0) + part.height;
    }
    CGFloat y = box.origin.y + std::round((box.size.height - content) / 2);
    if (indicator.height > 0) {
        drawIndicator(context, CGRectMake(box.origin.x + std::round((box.size.width - indicator.width) / 2), y,
                                          indicator.width, indicator.height));
        y += indicator.height + kTextGap;
    }
    if (labelSize.height > 0) {
        UIDrawText(context, labelText_, CGRectMake(box.origin.x + margin_, y, inner, labelSize.height), *label,
                   UITextAlignmentCenter, kWhite);
        y += labelSize.height + kTextGap;
    }
    if (detailsSize.height > 0) {
        UIDrawText(context, detailsText_, CGRectMake(box.origin.x + margin_, y, inner, detailsSize.height), *details,
                   UITextAlignmentCenter, kWhite);
    }
}
