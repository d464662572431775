#pragma once

#include "PayGridView.h"

// Told which payment method the player picked.
class PayStyleProtocol {
public:
    virtual ~PayStyleProtocol() = default;
    virtual void itemSelectedAtIndex(long row) = 0;
};

// The method grid: each method's image, its selected image for the selected one; five to a row
// in landscape, three otherwise.
class PayStyleView : public PayGridView {
public:
    explicit PayStyleView(const CGRect& frame);

    static long itemsPerRow(bool landscape) { return landscape ? 5 : 3; }

    void setDelegate(PayStyleProtocol* delegate) { m_delegate = delegate; }
    const Data& clickData() const { return m_clickData; }
    void updateWithMap(Data map, Data andClickMap, bool andLandscape);

protected:
    std::unique_ptr<UICollectionViewCell> makeCell(const CGRect& frame) override;
    void fillCell(UICollectionViewCell* cell, long row, bool selected) override;
    void report(long row) override;

private:
    PayStyleProtocol* m_delegate = nullptr;
    Data m_clickData;
};
