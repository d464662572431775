#include "UIKit/UILabel.h"

#include <cmath>

#include "UIKit/UIDrawing.h"

UILabel::UILabel(const CGRect& frame) : UIView(frame), font_(UIFont::systemFontOfSize(17)) {
    setUserInteractionEnabled(false);
}

bool UILabel::isKindOfClassNamed(const std::string& className) const {
    return className == "UILabel" || UIView::isKindOfClassNamed(className);
}

bool UILabel::drawsContent() const { return UIView::drawsContent() || (!text_.empty() && font_); }

void UILabel::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    if (text_.empty() || !font_) {
        return;
    }
    const CGRect b = bounds();
    const CGSize size = UIMeasureText(text_, *font_, b.size.width);
    const CGFloat top = std::floor((b.size.height - std::min(size.height, b.size.height)) / 2);
    const CGRect textRect = CGRectMake(0, top, b.size.width, b.size.height - top);
    if (shadowColor_.alpha > 0) {
        const CGRect shadowRect =
            CGRectMake(textRect.origin.x + shadowOffset_.width, textRect.origin.y + shadowOffset_.height,
                       textRect.size.width, textRect.size.height);
        UIDrawText(context, text_, shadowRect, *font_, alignment_, shadowColor_);
    }
    UIDrawText(context, text_, textRect, *font_, alignment_, textColor_);
}

void UILabel::sizeToFit() {
    CGRect f = frame();
    const CGSize size = text_.empty() || !font_ ? CGSizeMake(0, 0) : UIMeasureText(text_, *font_, 1e6);
    f.size = CGSizeMake(std::ceil(size.width), std::ceil(size.height));
    setFrame(f);
}
