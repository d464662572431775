#pragma once

#include "CardGridView.h"

class UILabel;

// Told which amount the player picked.
class PayValueProtocol {
public:
    virtual ~PayValueProtocol() = default;
    virtual void payValueItemSelectedAtIndex(long row) = 0;
};

// The amount grid: each amount in yuan, under a warning that the amount must match the card's.
class PayValueView : public CardGridView {
public:
    static constexpr CGFloat kWarningHeight = 33;

    explicit PayValueView(const CGRect& frame);

    void setDelegate(PayValueProtocol* delegate) { m_delegate = delegate; }
    UILabel* warningLabel() const { return m_warning; }

protected:
    CGFloat contentTop() const override;
    std::string cellText(long row) const override { return valueAt(row) + "元"; }
    void report(long row) override;

private:
    PayValueProtocol* m_delegate = nullptr;
    UILabel* m_warning = nullptr;
};
