#include "PayInfoView.h"

#include "UIColorFlat.h"
#include "UIKit/UIFont.h"
#include "UIKit/UILabel.h"

PayInfoView::PayInfoView(const CGRect& frame) : UIView(frame) {
    const CGFloat width = frame.size.width;
    auto line = std::make_unique<UIView>(CGRectMake(0, 8, width, 1));
    line->setBackgroundColor(UIColorFlat::colorFromHexCode("#eaeaea"));
    adoptSubview(std::move(line));
    auto title = std::make_unique<UILabel>(CGRectMake(8, 17, 0, 0));
    title->setText("充值金额：");
    title->setFont(UIFont::systemFontOfSize(14));
    title->sizeToFit();
    UILabel* titleLabel = adoptSubview(std::move(title));
    const CGFloat fieldX = titleLabel->frame().origin.x + titleLabel->frame().size.width + 8;
    auto field = std::make_unique<UITextField>(CGRectMake(fieldX, 12, width - 170, 31));
    field->setBorderStyle(UITextBorderStyleRoundedRect);
    field->setKeyboardType(UIKeyboardTypeNumberPad);
    field->setReturnKeyType(UIReturnKeyDone);
    field->setFont(UIFont::systemFontOfSize(14));
    field->setAccessibilityLabel("充值金额");
    field->setDelegate(this);
    m_field = adoptSubview(std::move(field));
    const CGFloat yuanX = fieldX + m_field->frame().size.width + 3;
    auto yuan = std::make_unique<UILabel>(CGRectMake(yuanX, 17, 10, 21));
    yuan->setText("¥");
    adoptSubview(std::move(yuan));
    auto confirm = std::make_unique<UILabel>(CGRectMake(yuanX + 13, 17, 40, 21));
    confirm->setTextColor(UIColorFlat::colorFromHexCode("#0098fe"));
    m_confirm = adoptSubview(std::move(confirm));
}

void PayInfoView::setText(const std::string& text) {
    m_field->setText(text);
    m_confirm->setText(text);
}

std::string PayInfoView::getText() const { return m_field->text(); }

void PayInfoView::clearInfo() { setText(""); }

void PayInfoView::disableEdit() { m_field->setEnabled(false); }

void PayInfoView::enableEdit() {
    m_field->setEnabled(true);
    m_field->becomeFirstResponder();
}

void PayInfoView::textFieldDidEndEditing(UITextField* textField) { m_confirm->setText(textField->text()); }

bool PayInfoView::textFieldShouldReturn(UITextField* textField) {
    textField->resignFirstResponder();
    return true;
}
