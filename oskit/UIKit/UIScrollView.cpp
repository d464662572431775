#include "UIKit/UIScrollView.h"

#include <algorithm>

#include "UIKit/UIGestureRecognizer.h"

UIScrollView::UIScrollView(const CGRect& frame) : UIView(frame) {
    addGestureRecognizer(std::make_unique<UIPanGestureRecognizer>([this](UIGestureRecognizer& gesture) {
        if (!scrollEnabled_) return;
        const CGPoint t = static_cast<UIPanGestureRecognizer&>(gesture).translation();
        if (gesture.state() == UIGestureRecognizerStateBegan) dragStart_ = contentOffset_;
        setContentOffset(CGPointMake(dragStart_.x - t.x, dragStart_.y - t.y));
    }));
}

bool UIScrollView::isKindOfClassNamed(const std::string& className) const {
    return className == "UIScrollView" || UIView::isKindOfClassNamed(className);
}

void UIScrollView::setContentSize(CGSize size) {
    contentSize_ = size;
    contentOffset_ = clamped(contentOffset_);
}

CGPoint UIScrollView::clamped(CGPoint offset) const {
    const CGFloat maxX = std::max<CGFloat>(0, contentSize_.width - bounds().size.width);
    const CGFloat maxY = std::max<CGFloat>(0, contentSize_.height - bounds().size.height);
    return CGPointMake(std::clamp<CGFloat>(offset.x, 0, maxX), std::clamp<CGFloat>(offset.y, 0, maxY));
}

void UIScrollView::setContentOffset(CGPoint offset, bool) { contentOffset_ = clamped(offset); }
