#include "PayValueView.h"

#include "UIColorFlat.h"
#include "UIKit/UIFont.h"
#include "UIKit/UILabel.h"

PayValueView::PayValueView(const CGRect& frame) : CardGridView(frame, "实际面额：") {
    auto warning = std::make_unique<UILabel>(CGRectMake(8, kLineY + 1 + kGap, frame.size.width - 16, kWarningHeight));
    warning->setFont(UIFont::systemFontOfSize(12));
    warning->setTextColor(UIColorFlat::colorFromHexCode("#ff956f"));
    warning->setText("充值金额与\"卡面金额\"一致，否则可能导致支付失败及财产损失");
    m_warning = adoptSubview(std::move(warning));
    layoutSubviews();
}

CGFloat PayValueView::contentTop() const { return kLineY + 1 + kGap + kWarningHeight + kGap; }

void PayValueView::report(long row) {
    if (m_delegate) m_delegate->payValueItemSelectedAtIndex(row);
}
