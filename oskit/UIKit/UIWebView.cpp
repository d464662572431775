#include "UIKit/UIWebView.h"

#include "UIKit/UIDrawing.h"

UIWebView::UIWebView(const CGRect& frame) : UIView(frame) { setBackgroundColor(UIColorRGBA{1, 1, 1, 1}); }

bool UIWebView::isKindOfClassNamed(const std::string& className) const {
    return className == "UIWebView" || UIView::isKindOfClassNamed(className);
}

void UIWebView::loadRequest(const std::string& url) { loaded_.push_back(url); }

void UIWebView::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(12);
    if (!font || loaded_.empty()) return;
    const CGRect b = bounds();
    UIDrawText(context, loaded_.back(), CGRectMake(8, 8, b.size.width - 16, b.size.height - 16), *font,
               UITextAlignmentLeft, UIColorRGBA{0.2, 0.2, 0.2, 1});
}
