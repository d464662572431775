#include "CardGridView.h"

#include "CardCollectionCell.h"
#include "UIKit/UIDevice.h"

long CardGridView::itemsPerRow() {
    const UIDeviceOrientation orientation = UIDevice::currentDevice().orientation();
    return orientation == UIDeviceOrientationPortrait || orientation == UIDeviceOrientationPortraitUpsideDown ? 3 : 6;
}

CardGridView::CardGridView(const CGRect& frame, const char* title)
    : PayGridView(frame, Shape{title, CGSizeMake(63, 24), 33, true}) {}

std::unique_ptr<UICollectionViewCell> CardGridView::makeCell(const CGRect& frame) {
    return std::make_unique<CardCollectionCell>(frame);
}

void CardGridView::fillCell(UICollectionViewCell* cell, long row, bool selected) {
    auto* card = static_cast<CardCollectionCell*>(cell);
    card->setText(cellText(row));
    if (selected) {
        card->enSelect();
    } else {
        card->disSelect();
    }
}
