#include "UIKit/UIToolbar.h"

#include <cmath>

#include "UIKit/UIDrawing.h"

namespace {

const CGFloat kItemPadding = 12;
const CGFloat kTitleSize = 17;

}  // namespace

UIToolbar::UIToolbar(const CGRect& frame) : UIView(frame) { setBackgroundColor(UIColorRGBA{0.97, 0.97, 0.97, 0.98}); }

bool UIToolbar::isKindOfClassNamed(const std::string& className) const {
    return className == "UIToolbar" || UIView::isKindOfClassNamed(className);
}

CGFloat UIToolbar::itemWidth(const UIBarButtonItem& item) const {
    std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(kTitleSize);
    if (item.isFlexibleSpace() || !font) return 0;
    return UIMeasureText(item.title(), *font, 1e6).width + 2 * kItemPadding;
}

CGRect UIToolbar::frameOfItem(size_t index) const {
    if (index >= items_.size() || items_[index]->isFlexibleSpace()) return CGRectZero;
    CGFloat fixed = 0;
    int spaces = 0;
    for (const auto& item : items_) {
        fixed += itemWidth(*item);
        spaces += item->isFlexibleSpace() ? 1 : 0;
    }
    const CGFloat share = spaces > 0 ? std::max<CGFloat>(0, bounds().size.width - fixed) / spaces : 0;
    CGFloat x = 0;
    for (size_t i = 0; i < index; ++i) x += items_[i]->isFlexibleSpace() ? share : itemWidth(*items_[i]);
    return CGRectMake(x, 0, itemWidth(*items_[index]), bounds().size.height);
}

void UIToolbar::touchesEnded(const UITouchSet& touches, UIEvent*) {
    if (touches.empty()) return;
    const CGPoint at = touches.front()->locationInView(this);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (CGRectContainsPoint(frameOfItem(i), at)) {
            // The action may tear the bar down: nothing may follow.
            std::shared_ptr<UIBarButtonItem> item = items_[i];
            item->activate();
            return;
        }
    }
}

void UIToolbar::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(kTitleSize);
    if (!font) return;
    for (size_t i = 0; i < items_.size(); ++i) {
        const CGRect item = frameOfItem(i);
        if (item.size.width <= 0) continue;
        const CGFloat top = std::round((item.size.height - font->lineHeight()) / 2);
        UIDrawText(context, items_[i]->title(), CGRectMake(item.origin.x, top, item.size.width, font->lineHeight()),
                   *font, UITextAlignmentCenter, items_[i]->tintColor());
    }
}
