#include "UIKit/UINavigationBar.h"

#include "UIKit/UIBarButtonItem.h"
#include "UIKit/UIDrawing.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIViewController.h"

namespace {

const CGFloat kItemMargin = 8;

}  // namespace

UINavigationBar::UINavigationBar(const CGRect& frame) : UIView(frame) {}

bool UINavigationBar::isKindOfClassNamed(const std::string& className) const {
    return className == "UINavigationBar" || UIView::isKindOfClassNamed(className);
}

void UINavigationBar::showItem(UINavigationItem* item) {
    if (left_ && UIView::isLive(left_) && left_->superview() == this) left_->removeFromSuperview();
    left_ = nullptr;
    title_ = item ? item->title() : std::string();
    UIBarButtonItem* left = item ? item->leftBarButtonItem() : nullptr;
    if (left && left->customView()) {
        left_ = left->customView();
        CGRect f = left_->frame();
        f.origin = CGPointMake(kItemMargin, (bounds().size.height - f.size.height) / 2);
        left_->setFrame(f);
        addSubview(left_);
    }
}

void UINavigationBar::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    if (background_) {
        background_->drawInRect(context, bounds());
    } else {
        CGContextSetRGBFillColor(context, 0.97, 0.97, 0.97, 1);
        CGContextFillRect(context, bounds());
    }
    if (!title_.empty()) {
        std::shared_ptr<UIFont> font = UIFont::boldSystemFontOfSize(17);
        if (!font) return;
        const CGSize size = UIMeasureText(title_, *font, bounds().size.width);
        UIDrawText(context, title_,
                   CGRectMake(0, (bounds().size.height - size.height) / 2, bounds().size.width, size.height), *font,
                   UITextAlignmentCenter, UIColorRGBA{0, 0, 0, 1});
    }
}
