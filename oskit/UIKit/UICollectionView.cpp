#include "UIKit/UICollectionView.h"

#include <algorithm>
#include <cmath>

#include "UIKit/UIGestureRecognizer.h"

UICollectionViewCell::UICollectionViewCell(const CGRect& frame) : UIView(frame) {
    contentView_ = adoptSubview(std::make_unique<UIView>(bounds()));
    contentView_->setUserInteractionEnabled(false);
}

bool UICollectionViewCell::isKindOfClassNamed(const std::string& className) const {
    return className == "UICollectionViewCell" || UIView::isKindOfClassNamed(className);
}

UICollectionView::UICollectionView(const CGRect& frame, const UICollectionViewFlowLayout& layout)
    : UIScrollView(frame), layout_(layout) {
    addGestureRecognizer(std::make_unique<UITapGestureRecognizer>([this](UIGestureRecognizer& tap) {
        const CGPoint inView = tap.locationInView(this);
        const CGPoint point = CGPointMake(inView.x + contentOffset().x, inView.y + contentOffset().y);
        for (size_t row = 0; row < cells_.size(); ++row) {
            if (CGRectContainsPoint(frameForItem(long(row)), point)) {
                selectItemAtIndexPath(NSIndexPath{0, long(row)});
                return;
            }
        }
    }));
}

UICollectionView::~UICollectionView() = default;

bool UICollectionView::isKindOfClassNamed(const std::string& className) const {
    return className == "UICollectionView" || UIScrollView::isKindOfClassNamed(className);
}

void UICollectionView::registerClass(CellFactory factory, const std::string& reuseIdentifier) {
    pools_[reuseIdentifier].factory = std::move(factory);
}

UICollectionViewCell* UICollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier,
                                                                               NSIndexPath indexPath) {
    auto found = pools_.find(reuseIdentifier);
    if (found == pools_.end() || !found->second.factory) return nullptr;
    Pool& pool = found->second;
    const CGRect frame = frameForItem(indexPath.row);
    if (pool.used == pool.cells.size()) pool.cells.push_back(pool.factory(frame));
    UICollectionViewCell* cell = pool.cells[pool.used++].get();
    cell->setFrame(frame);
    return cell;
}

long UICollectionView::columns() const {
    const CGFloat width = bounds().size.width - layout_.sectionInset.left - layout_.sectionInset.right;
    const CGFloat pitch = layout_.itemSize.width + layout_.minimumInteritemSpacing;
    if (pitch <= 0) return 1;
    return std::max(1L, long(std::floor((width + layout_.minimumInteritemSpacing) / pitch)));
}

CGRect UICollectionView::frameForItem(long row) const {
    const long perRow = columns();
    const long column = row % perRow, line = row / perRow;
    return CGRectMake(layout_.sectionInset.left + column * (layout_.itemSize.width + layout_.minimumInteritemSpacing),
                      layout_.sectionInset.top + line * (layout_.itemSize.height + layout_.minimumLineSpacing),
                      layout_.itemSize.width, layout_.itemSize.height);
}

void UICollectionView::reloadData() {
    for (UICollectionViewCell* cell : cells_) cell->removeFromSuperview();
    cells_.clear();
    for (auto& entry : pools_) entry.second.used = 0;
    const long count = dataSource_ ? dataSource_->numberOfItemsInSection(this, 0) : 0;
    for (long row = 0; row < count; ++row) {
        UICollectionViewCell* cell = dataSource_->cellForItemAtIndexPath(this, NSIndexPath{0, row});
        if (!cell) continue;
        cell->setFrame(frameForItem(row));
        addSubview(cell);
        cells_.push_back(cell);
    }
    const CGRect last = count > 0 ? frameForItem(count - 1) : CGRectZero;
    setContentSize(CGSizeMake(bounds().size.width, last.origin.y + last.size.height + layout_.sectionInset.bottom));
}

void UICollectionView::selectItemAtIndexPath(NSIndexPath indexPath) {
    if (delegate_) delegate_->didSelectItemAtIndexPath(this, indexPath);
}
