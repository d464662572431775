#include "Mo9PayView.h"

#include "TulmButton.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIScrollView.h"
#include "WebView/UIWebView.h"

namespace {

std::unique_ptr<TulmButton> button(const CGRect& frame, const char* title, UIColorRGBA colour, UIColorRGBA high) {
    return TulmButton::flat(frame, title, colour, high, 3, UIFont::boldSystemFontOfSize(14));
}

}  // namespace

Mo9PayView::Mo9PayView(const CGRect& frame, bool isLandspace) : UIView(frame) {
    const CGFloat width = frame.size.width, height = frame.size.height;
    UIView* holder = this;
    if (isLandspace) {
        auto scroll = std::make_unique<UIScrollView>(bounds());
        scroll->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
        scroll->setContentSize(CGSizeMake(width, 72 + (height - 82) + 10));
        holder = adoptSubview(std::move(scroll));
    } else {
        auto backdrop = std::make_unique<UIView>(bounds());
        backdrop->setBackgroundColor(UIColorRGBA{0.5, 0.5, 0.5, 0.5});
        adoptSubview(std::move(backdrop));
    }
    m_backButton =
        holder->adoptSubview(button(CGRectMake(10, 40, 80, 30), "取消付款", UIColorRGBA{0.0588, 0.525, 0.902, 1},
                                    UIColorRGBA{0.0314, 0.412, 0.725, 1}));
    m_doneButton = holder->adoptSubview(button(CGRectMake(width - 90, 40, 80, 30), "支付成功",
                                               UIColorRGBA{0.91, 0.498, 0, 1}, UIColorRGBA{0.761, 0.467, 0.145, 1}));
    m_webView = holder->adoptSubview(std::make_unique<UIWebView>(CGRectMake(10, 72, width - 20, height - 82)));
}
