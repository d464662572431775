#pragma once

#include <string>

#include "UIKit/UIView.h"

// A view whose subviews lie on a content area larger than it, shown from the content offset. A
// finger dragging over it (also over its subviews) scrolls the content, within its size.
class UIScrollView : public UIView {
public:
    explicit UIScrollView(const CGRect& frame);

    bool isKindOfClassNamed(const std::string& className) const override;

    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size);
    CGPoint contentOffset() const { return contentOffset_; }
    // Kept within the content: from 0 to the content size less the bounds.
    void setContentOffset(CGPoint offset, bool animated = false);
    bool showsVerticalScrollIndicator() const { return verticalIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows) { verticalIndicator_ = shows; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }

    CGPoint contentOrigin() const override { return contentOffset_; }

private:
    CGPoint clamped(CGPoint offset) const;

    CGSize contentSize_{0, 0};
    CGPoint contentOffset_{0, 0};
    CGPoint dragStart_{0, 0};
    bool verticalIndicator_ = true;
    bool scrollEnabled_ = true;
};
