#pragma once

#include <map>
#include <memory>
#include <string>

#include "UIKit/UICollectionView.h"
#include "UIKit/UIView.h"

class UILabel;

// What the pay page's three selection grids share: a grey line at the top, a title, a grid of
// cells filled from a map of row texts ("0", "1", ...), one selected row drawn selected. Every
// update selects row 0 and reports it, so the page always has a selection.
class PayGridView : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    using Data = std::map<std::string, std::string>;

    static constexpr CGFloat kLineY = 8;
    static constexpr CGFloat kGap = 8;

    // Rows of a grid with that many items per row.
    static long rowsFor(size_t items, long perRow);

    const Data& data() const { return m_data; }
    long selectedPosition() const { return m_selectedPosition; }
    UILabel* titleLabel() const { return m_titleLabel; }
    UICollectionView* collectionView() const { return m_collectionView; }
    // The text of a row of the data; empty when it has none.
    std::string valueAt(long row) const;

    long numberOfItemsInSection(UICollectionView* view, long section) override;
    UICollectionViewCell* cellForItemAtIndexPath(UICollectionView* view, NSIndexPath indexPath) override;
    void didSelectItemAtIndexPath(UICollectionView* view, NSIndexPath indexPath) override;
    void layoutSubviews() override;

protected:
    struct Shape {
        const char* title;
        CGSize item;
        // From one row's top to the next.
        CGFloat pitch;
        // The grid lies to the right of the title rather than under it.
        bool beside;
    };

    PayGridView(const CGRect& frame, Shape shape);

    void update(Data data, long perRow);
    // The top of the grid's content below the line: under the title, or under what a subclass
    // puts between the line and the title.
    virtual CGFloat contentTop() const;
    virtual std::unique_ptr<UICollectionViewCell> makeCell(const CGRect& frame) = 0;
    virtual void fillCell(UICollectionViewCell* cell, long row, bool selected) = 0;
    virtual void report(long row) = 0;

private:
    void layOut();

    Shape m_shape;
    Data m_data;
    long m_selectedPosition = 0;
    long m_perRow = 1;
    UIView* m_line = nullptr;
    UILabel* m_titleLabel = nullptr;
    UICollectionView* m_collectionView = nullptr;
};
