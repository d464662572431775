#include "PayGridView.h"

#include "UIColorFlat.h"
#include "UIKit/UIFont.h"
#include "UIKit/UILabel.h"

namespace {

const char* const kReuse = "Cell";

}  // namespace

long PayGridView::rowsFor(size_t items, long perRow) {
    if (perRow <= 0) return 0;
    return (long(items) + perRow - 1) / perRow;
}

PayGridView::PayGridView(const CGRect& frame, Shape shape) : UIView(frame), m_shape(shape) {
    setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    auto line = std::make_unique<UIView>(CGRectMake(0, kLineY, frame.size.width, 1));
    line->setBackgroundColor(UIColorFlat::colorFromHexCode("#eaeaea"));
    m_line = adoptSubview(std::move(line));
    auto title = std::make_unique<UILabel>(CGRectMake(8, 0, 0, 0));
    title->setText(shape.title);
    title->setFont(UIFont::systemFontOfSize(14));
    title->sizeToFit();
    m_titleLabel = adoptSubview(std::move(title));
    UICollectionViewFlowLayout layout;
    layout.itemSize = shape.item;
    layout.minimumInteritemSpacing = kGap;
    layout.minimumLineSpacing = shape.pitch - shape.item.height;
    auto grid = std::make_unique<UICollectionView>(CGRectZero, layout);
    grid->setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
    grid->setDataSource(this);
    grid->setDelegate(this);
    m_collectionView = adoptSubview(std::move(grid));
    layOut();
}

std::string PayGridView::valueAt(long row) const {
    auto found = m_data.find(std::to_string(row));
    return found == m_data.end() ? std::string() : found->second;
}

CGFloat PayGridView::contentTop() const { return kLineY + 1 + kGap; }

void PayGridView::update(Data data, long perRow) {
    m_data = std::move(data);
    m_perRow = perRow;
    m_collectionView->registerClass([this](const CGRect& frame) { return makeCell(frame); }, kReuse);
    m_selectedPosition = 0;
    layOut();
    m_collectionView->reloadData();
    report(0);
}

// The grid's height is its rows at the item height plus the spacing between them; the view ends
// at the last row's pitch.
void PayGridView::layOut() {
    const CGFloat width = frame().size.width;
    m_line->setFrame(CGRectMake(0, kLineY, width, 1));
    const CGFloat top = contentTop();
    CGRect title = m_titleLabel->frame();
    title.origin = CGPointMake(8, top);
    m_titleLabel->setFrame(title);
    const CGFloat pitch = m_shape.pitch;
    const long rows = rowsFor(m_data.size(), m_perRow);
    const CGFloat height = rows > 0 ? rows * pitch - kGap : 0;
    const CGFloat gridTop = m_shape.beside ? top : title.origin.y + title.size.height + kGap;
    if (m_shape.beside) {
        const CGFloat x = title.origin.x + title.size.width + 8;
        m_collectionView->setFrame(CGRectMake(x, gridTop, width - 24 - title.size.width, height));
    } else {
        m_collectionView->setFrame(CGRectMake(8, gridTop, width - 16, height));
    }
    CGRect own = frame();
    own.size.height = (m_shape.beside ? top - kGap : title.origin.y + title.size.height) + rows * pitch;
    if (own.size.height != frame().size.height) setFrame(own);
}

void PayGridView::layoutSubviews() { layOut(); }

long PayGridView::numberOfItemsInSection(UICollectionView*, long) { return long(m_data.size()); }

UICollectionViewCell* PayGridView::cellForItemAtIndexPath(UICollectionView* view, NSIndexPath indexPath) {
    UICollectionViewCell* cell = view->dequeueReusableCellWithReuseIdentifier(kReuse, indexPath);
    if (cell) fillCell(cell, indexPath.row, indexPath.row == m_selectedPosition);
    return cell;
}

void PayGridView::didSelectItemAtIndexPath(UICollectionView*, NSIndexPath indexPath) {
    m_selectedPosition = indexPath.row;
    report(indexPath.row);
    m_collectionView->reloadData();
}
