#pragma once

#include "PayGridView.h"

// The text grids of the pay page: a row's text on a card cell, beside the title; three to a row
// while the device stands upright, six otherwise.
class CardGridView : public PayGridView {
public:
    static long itemsPerRow();

    void updateWithMap(Data map) { update(std::move(map), itemsPerRow()); }

protected:
    CardGridView(const CGRect& frame, const char* title);
    // The text a row's cell shows.
    virtual std::string cellText(long row) const { return valueAt(row); }
    std::unique_ptr<UICollectionViewCell> makeCell(const CGRect& frame) override;
    void fillCell(UICollectionViewCell* cell, long row, bool selected) override;
};
