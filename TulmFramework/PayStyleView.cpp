#include "PayStyleView.h"

#include "ImageColloctionCell.h"

PayStyleView::PayStyleView(const CGRect& frame)
    : PayGridView(frame, Shape{"充值方式：", CGSizeMake(96, 58), 66, false}) {}

void PayStyleView::updateWithMap(Data map, Data andClickMap, bool andLandscape) {
    m_clickData = std::move(andClickMap);
    update(std::move(map), itemsPerRow(andLandscape));
}

std::unique_ptr<UICollectionViewCell> PayStyleView::makeCell(const CGRect& frame) {
    return std::make_unique<ImageColloctionCell>(frame);
}

void PayStyleView::fillCell(UICollectionViewCell* cell, long row, bool selected) {
    auto found = m_clickData.find(std::to_string(row));
    const std::string image = selected && found != m_clickData.end() ? found->second : valueAt(row);
    static_cast<ImageColloctionCell*>(cell)->setImage(image);
}

void PayStyleView::report(long row) {
    if (m_delegate) m_delegate->itemSelectedAtIndex(row);
}
