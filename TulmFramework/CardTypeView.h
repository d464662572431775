#pragma once

#include "CardGridView.h"

// Told which card type the player picked.
class CardTypeProtocol {
public:
    virtual ~CardTypeProtocol() = default;
    virtual void cardItemSelectedAtIndex(long row) = 0;
};

// The card type grid: the display texts of the selected method's sub-options.
class cardTypeView : public CardGridView {
public:
    explicit cardTypeView(const CGRect& frame);

    void setDelegate(CardTypeProtocol* delegate) { m_delegate = delegate; }
    void updateViewWithData(Data map) { updateWithMap(std::move(map)); }

protected:
    void report(long row) override;

private:
    CardTypeProtocol* m_delegate = nullptr;
};
